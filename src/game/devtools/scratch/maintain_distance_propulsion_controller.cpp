/*
 * Feeds a propulsion component with speeds worked out by `MaintainDistanceVelocity`. OnCreate
 * finds the components on the same object, OnEnable hands over the two objects and the thresholds,
 * and Update passes the calculated speed on at intervals.
 */
#include "game/devtools/scratch/maintain_distance_propulsion_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/world/navigation/simple_propulsion.h"

namespace game {
namespace {
// At 60 frames a second this makes six corrections a second.
constexpr int kEveryFrames = 10;
constexpr float kThrottle = 0.5f;
}  // namespace

void MaintainDistancePropulsionController::Describe(
    engine::Type<MaintainDistancePropulsionController>& type) {
  type.Field("velocityMultiplier", &MaintainDistancePropulsionController::velocityMultiplier)
      .Field("target", &MaintainDistancePropulsionController::target, "the body kept at distance")
      .Field("tooCloseThreshold", &MaintainDistancePropulsionController::tooCloseThreshold, "units")
      .Field("slowDownThreshold", &MaintainDistancePropulsionController::slowDownThreshold, "units")
      .Field("standStillThreshold", &MaintainDistancePropulsionController::standStillThreshold,
             "units");
}
REGISTER_COMPONENT(MaintainDistancePropulsionController, engine::Component);

void MaintainDistancePropulsionController::OnCreate() {
  m_propulsion = engine::Ref<SimplePropulsion>(GetComponent<SimplePropulsion>());
  m_rigidbody = engine::Ref<engine::RigidBody>(GetComponent<engine::RigidBody>());
}

void MaintainDistancePropulsionController::OnEnable() {
  // This object goes in as the lead and the target as the follower, so the speed measured is the
  // target's. The thresholds are copied here: a later change to the fields counts only after the
  // component is enabled again. If there has been no target yet, the calculation stays
  // uninitialised and yields 0.
  if (engine::RigidBody* followed = target.TryGet())
    m_maintainDistanceVelocity.Initialize(object(), followed->object(), tooCloseThreshold,
                                          slowDownThreshold, standStillThreshold);
  if (SimplePropulsion* propulsion = m_propulsion.TryGet()) propulsion->SetThrottleLevel(kThrottle);
}

void MaintainDistancePropulsionController::Update() {
  // The frame count is common to the whole game, so all components of this type act on the same
  // frames.
  if (engine::Time::frameCount() % kEveryFrames != 0) return;
  if (SimplePropulsion* propulsion = m_propulsion.TryGet())
    propulsion->SetTargetVelocity(
        m_maintainDistanceVelocity.CalculateVelocity(engine::Time::frameTime()));
}

}  // namespace game
