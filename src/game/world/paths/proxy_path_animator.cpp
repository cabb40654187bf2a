/*
 * Plays a copy of an animator template and transfers its motion to the real objects. OnEnable
 * makes the copy, Play chooses the frame and starts the animator, and LateUpdate then maps the
 * poses until the animator reports its end. The _animationIsPlaying flag joins these steps, as
 * LateUpdate does nothing while it is false.
 */
#include "game/world/paths/proxy_path_animator.h"

#include "engine/animation/path_animator.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace game {

void ProxyPathAnimator::Describe(engine::Type<ProxyPathAnimator>& type) {
  type.Field("proxyAnimatorPrefab", &ProxyPathAnimator::proxyAnimatorPrefab, "template")
      .Field("externalTargetTransform", &ProxyPathAnimator::externalTargetTransform)
      .Field("useAnimationObject", &ProxyPathAnimator::useAnimationObject)
      .Field("useOrientationTarget", &ProxyPathAnimator::useOrientationTarget)
      .Field("useRealWorldOrientationTarget", &ProxyPathAnimator::useRealWorldOrientationTarget)
      .Field("animationObject", &ProxyPathAnimator::animationObject)
      .Field("orientationTarget", &ProxyPathAnimator::orientationTarget)
      .Operation("Play", &ProxyPathAnimator::Play);
}
REGISTER_COMPONENT(ProxyPathAnimator, engine::Component);

// One proxy for the owner's life, in the owner's own scene, so that it goes when the level goes
// however often the owner is enabled.
void ProxyPathAnimator::OnEnable() {
  if (_refToProxy || !proxyAnimatorPrefab) return;
  engine::SceneObject& proxy =
      engine::World::Get().Instantiate(*proxyAnimatorPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  if (engine::Scene* scene = object().scene(); scene && proxy.scene() != scene)
    proxy.MoveToScene(*scene);
  _refToProxy = &proxy;
  _cameraPathAnimatorOnProxy = proxy.GetComponentInChildren<engine::PathAnimator>(true);
}

// The proxy is not a child of the owner, so it has to be destroyed here to go with it.
void ProxyPathAnimator::OnDestroy() {
  if (engine::SceneObject* proxy = _refToProxy.TryGet()) proxy->Destroy();
}

void ProxyPathAnimator::Play() {
  // Chosen at each Play and kept until the next, so a change to externalTargetTransform during a
  // run has no effect on that run.
  _targetTransform = externalTargetTransform ? externalTargetTransform : &object();
  engine::PathAnimator* animator = _cameraPathAnimatorOnProxy.TryGet();
  if (!animator) return;
  animator->Play();
  // Removing before adding keeps a single subscription when Play is called again before the last
  // run has finished.
  animator->OnFinished.Remove(this, &ProxyPathAnimator::AnimationFinished);
  animator->OnFinished.Add(this, &ProxyPathAnimator::AnimationFinished);
  StartRoutine(StartMappingAtEndOfFrame());
}

// Holds the flag back until the end of the frame, so on a first play the mapping begins with the
// next late update and not with a pose from before the animation got going.
engine::Routine ProxyPathAnimator::StartMappingAtEndOfFrame() {
  co_await engine::EndOfFrame();
  _animationIsPlaying = true;
}

// Nothing is reset here, so the real objects stay at the last pose mapped to them.
void ProxyPathAnimator::AnimationFinished() {
  _animationIsPlaying = false;
  if (engine::PathAnimator* animator = _cameraPathAnimatorOnProxy.TryGet())
    animator->OnFinished.Remove(this, &ProxyPathAnimator::AnimationFinished);
}

// Takes the source's local pose as a pose within the target frame. With a frame at (10, 0, 0), not
// turned or scaled, a source at local (0, 0, 5) puts the target at (10, 0, 5). _targetTransform
// must be set, which LateUpdate checks before calling.
void ProxyPathAnimator::Map(const engine::SceneObject& source, engine::SceneObject& target) const {
  const engine::SceneObject& frame = *_targetTransform;
  target.SetPositionAndRotation(frame.TransformPoint(source.localPosition()),
                                frame.rotation() * source.localRotation());
}

void ProxyPathAnimator::LateUpdate() {
  if (!_animationIsPlaying || !_targetTransform) return;
  const engine::PathAnimator* animator = _cameraPathAnimatorOnProxy.TryGet();
  if (!animator) return;
  if (useAnimationObject) {
    const engine::SceneObject* source = animator->animationObject.TryGet();
    if (engine::SceneObject* target = animationObject.TryGet(); source && target)
      Map(*source, *target);
  }
  // With useRealWorldOrientationTarget the real orientation target is left where it stands in the
  // world.
  if (useOrientationTarget && !useRealWorldOrientationTarget) {
    const engine::SceneObject* source = animator->orientationTarget.TryGet();
    if (engine::SceneObject* target = orientationTarget.TryGet(); source && target)
      Map(*source, *target);
  }
}

}  // namespace game
