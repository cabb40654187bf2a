#pragma once

// Plays an authored path in the frame of a moving object. The path and its animator live in a
// template authored in the target's local frame; an unparented copy of it plays at the world
// origin, and each frame the poses of its animated objects are carried into the target's frame
// and given to the real objects. A life boat launched from a sailing ship moves this way.
//
// | operation (by name) | effect                          |
// |---------------------|---------------------------------|
// | Play                | starts the proxy animation      |

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class PathAnimator;
}

namespace game {

class ProxyPathAnimator : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> proxyAnimatorPrefab;  ///< A path and its animator, a template.
  engine::Ref<engine::SceneObject> externalTargetTransform;  ///< The frame; none: this object.
  bool useAnimationObject = true;
  bool useOrientationTarget = false;
  bool useRealWorldOrientationTarget = false;
  engine::Ref<engine::SceneObject> animationObject;  ///< The real object driven.
  engine::Ref<engine::SceneObject> orientationTarget;

  bool animationIsPlaying() const { return _animationIsPlaying; }
  engine::SceneObject* proxy() const { return _refToProxy.TryGet(); }

  void Play();
  void AnimationFinished();

  static void Describe(engine::Type<ProxyPathAnimator>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine StartMappingAtEndOfFrame();
  void Map(const engine::SceneObject& source, engine::SceneObject& target) const;

  engine::Ref<engine::SceneObject> _refToProxy;
  engine::Ref<engine::PathAnimator> _cameraPathAnimatorOnProxy;
  bool _animationIsPlaying = false;
  engine::Ref<engine::SceneObject> _targetTransform;
};

}  // namespace game
