/*
 * Steers debris past the camera by moving the bodies directly instead of pushing them. Detonating
 * picks the camera and starts a routine that, after a delay, frees the pieces and gives each a
 * random viewport target and a starting distance. From then on every physics step recomputes each
 * target in world space and shortens the remaining distance, until the piece arrives and gravity
 * takes over. The target and distance lists run parallel to the body list, and their matching size
 * is what tells the physics step that the flight has begun.
 */
#include "game/world/explosions/tween_explosion.h"

#include <algorithm>

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/helpers/math3d.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

namespace {

constexpr float kArrivedDistance = 0.001f;

// Uses the current screen's camera rig when the game systems are ready and every link to its
// camera exists; a gap anywhere falls back to the main camera.
engine::Camera* WorldCamera() {
  if (GameSystems::isReady) {
    if (const ScreenManager* screens = ScreenManager::instance.TryGet()) {
      if (const engine::SceneObject* rigObject = screens->CurrentWorldCamera()) {
        if (const CameraRig* rig = rigObject->GetComponent<CameraRig>()) {
          if (engine::Camera* camera = rig->camera.TryGet()) return camera;
        }
      }
    }
  }
  return engine::Camera::main();
}

}  // namespace

void TweenExplosion::Describe(engine::Type<TweenExplosion>& type) {
  type.Field("viewspaceSpread", &TweenExplosion::viewspaceSpread, "viewport half-range")
      .Field("shardTorque", &TweenExplosion::shardTorque, "spin impulse half-range")
      .Field("behindCameraDistance", &TweenExplosion::behindCameraDistance, "units")
      .Field("floatTweenDuration", &TweenExplosion::floatTweenDuration, "seconds")
      .Field("delayPhysics", &TweenExplosion::delayPhysics, "seconds")
      .Field("enableColliders", &TweenExplosion::enableColliders);
}
REGISTER_COMPONENT(TweenExplosion, DebrisExplosion);

void TweenExplosion::OnCreate() {
  for (engine::Collider* collider : object().GetComponentsInChildren<engine::Collider>())
    m_colliders.emplace_back(collider);
  for (engine::RigidBody* body : object().GetComponentsInChildren<engine::RigidBody>(true))
    m_rigidBodies.emplace_back(body);
}

void TweenExplosion::Reset() {
  DebrisExplosion::Reset();
  // Emptying the lists stops the steering, since PhysicsStep requires as many targets as bodies.
  m_viewSpaceShardTargetPositions.clear();
  m_shardDistanceToTargetPos.clear();
  // A start routine still in its delay would otherwise refill the lists and launch the pieces
  // after the reset.
  StopAllRoutines();
  ResetPieces(m_colliders, m_rigidBodies);
}

void TweenExplosion::Detonate() {
  DebrisExplosion::Detonate();
  m_worldCamera = WorldCamera();
  StartRoutine(CR_StartExplosion());
}

engine::Routine TweenExplosion::CR_StartExplosion() {
  co_await engine::Seconds(delayPhysics);
  const engine::Camera* camera = m_worldCamera.TryGet();
  if (m_rigidBodies.empty() || !camera) co_return;
  // Sized for all bodies, including ones that are gone, so that one index serves all three lists.
  m_viewSpaceShardTargetPositions.assign(m_rigidBodies.size(), glm::vec3(0));
  m_shardDistanceToTargetPos.assign(m_rigidBodies.size(), 0.0f);
  engine::Random& random = engine::World::Get().random();
  for (std::size_t i = 0; i < m_rigidBodies.size(); ++i) {
    engine::RigidBody* body = m_rigidBodies[i].TryGet();
    if (!body) continue;
    body->isKinematic = false;
    // Gravity doubles as the flight state: off means FlyPiece still steers the piece, on means it
    // has arrived.
    body->useGravity = false;
    const float x = random.Range(-viewspaceSpread.x, viewspaceSpread.x);
    const float y = random.Range(-viewspaceSpread.y, viewspaceSpread.y);
    // The depth is twice the near clip distance, which puts the point just beyond the near plane:
    // a near clip of 0.3 gives 0.6.
    m_viewSpaceShardTargetPositions[i] = {x, y, 2 * camera->nearClip};
    m_shardDistanceToTargetPos[i] =
        glm::distance(body->object().position(),
                      camera->ViewportToWorldPoint(m_viewSpaceShardTargetPositions[i]));
    body->AddTorque(RandomSpin(shardTorque), engine::ForceMode::Impulse);
  }
  // Taken at launch, so camera movement during the delay is not added to the first step.
  m_wordCameraPreviousPos = camera->object().position();
}

// The camera and the body at this index must both exist, as they are dereferenced unchecked;
// PhysicsStep tests both before it gets here.
glm::vec3 TweenExplosion::GetShardTargetPos(int shardIndex) const {
  const engine::Camera& camera = *m_worldCamera;
  const engine::SceneObject& lens = camera.object();
  const glm::vec3 through =
      camera.ViewportToWorldPoint(m_viewSpaceShardTargetPositions[shardIndex]);
  const glm::vec3 from = m_rigidBodies[shardIndex]->object().position();
  const glm::vec3 direction = engine::Normalized(through - from);
  // With the camera at the origin looking along +z and a distance of 5, the plane lies at z = -5.
  const glm::vec3 planePoint = lens.position() - lens.forward() * behindCameraDistance;
  glm::vec3 target = through;
  // A path that does not meet the plane, such as one parallel to it, ends at the point in front of
  // the lens instead.
  if (!Math3d::LinePlaneIntersection(target, from, direction, lens.forward(), planePoint))
    return through;
  return target;
}

bool TweenExplosion::Vector3AlmostEqual(glm::vec3 a, glm::vec3 b, float maxDelta) {
  return glm::distance(a, b) < maxDelta;
}

void TweenExplosion::PhysicsStep() {
  KeepEffectAtCenter();
  const engine::Camera* camera = m_worldCamera.TryGet();
  // The in-progress flag is already set during the delay, so the size comparison is what holds the
  // flight back until the routine has filled the lists.
  const bool flying = _explosionInProgress && camera && !m_rigidBodies.empty() &&
                      m_viewSpaceShardTargetPositions.size() == m_rigidBodies.size();
  if (!flying) return;
  const glm::vec3 cameraPosition = camera->object().position();
  const glm::vec3 cameraMovement = cameraPosition - m_wordCameraPreviousPos;
  for (std::size_t i = 0; i < m_rigidBodies.size(); ++i)
    if (m_rigidBodies[i]) FlyPiece(static_cast<int>(i), cameraMovement);
  // Updated after all pieces have moved, so that each is carried by the same camera movement.
  m_wordCameraPreviousPos = cameraPosition;
}

void TweenExplosion::FlyPiece(int index, glm::vec3 cameraMovement) {
  engine::RigidBody& body = *m_rigidBodies[index];
  const glm::vec3 position = body.object().position();
  const glm::vec3 target = GetShardTargetPos(index);
  if (Vector3AlmostEqual(position, target, kArrivedDistance)) {
    body.useGravity = true;
    if (static_cast<std::size_t>(index) < m_colliders.size())
      if (engine::Collider* collider = m_colliders[index].TryGet()) collider->SetEnabled(true);
    return;
  }
  // A piece that has arrived is left to fall, even when the camera moves its target away again.
  if (body.useGravity) return;
  const glm::vec3 carried = position + cameraMovement;
  float& remaining = m_shardDistanceToTargetPos[index];
  // Each step removes a fixed share of the distance. With a step of 0.02 and a duration of 0.5 the
  // factor is 0.96, so 10 units become 9.6, then 9.216. A duration of zero or less, or one no
  // longer than the step, brings the piece to its target at once.
  remaining =
      floatTweenDuration <= 0
          ? 0.0f
          : remaining *
                (1 - std::clamp(engine::Time::physicsStepTime() / floatTweenDuration, 0.0f, 1.0f));
  // The carried position only sets the direction of approach; the distance from the target comes
  // from the stored value.
  body.MovePosition(target - engine::Normalized(target - carried) * remaining);
}

}  // namespace game
