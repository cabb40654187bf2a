/*
 * Lengthens a mesh on z in physics steps and shifts it forward by half the added length, then
 * starts again. OnCreate records the authored scale and position, which the later steps add to, so
 * it must run before the first Reset.
 */
#include "game/player/missiles/game_object_scale_script.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

namespace {
// The effect's mesh is 13 units long at scale 1, so half a unit of stretch moves it by 6.5.
constexpr float kHalfMeshLength = 0.5f * 13;
}  // namespace

void GameObjectScaleScript::OnCreate() {
  startScale = object().localScale();
  startPosition = object().localPosition();
}

void GameObjectScaleScript::Reset() {
  currentTime = 0;
  currentSize = startSize;
  object().SetLocalScale(startScale + glm::vec3(0, 0, startSize));
  object().SetLocalPosition(startPosition);
}

void GameObjectScaleScript::PhysicsStep() {
  const float step = engine::Time::physicsStepTime();
  currentTime += step;
  if (currentSize < endSize) {
    currentSize += step * velocity;
    object().SetLocalScale(startScale + glm::vec3(0, 0, currentSize));
    // The mesh grows both ways from its centre, so the shift keeps the near end fixed: a
    // currentSize of 0.4 adds 5.2 units of length and moves it 2.6.
    object().SetLocalPosition(startPosition + glm::vec3(0, 0, currentSize * kHalfMeshLength));
  } else {
    // Full length lasts until the next physics step, which starts the cycle again.
    Reset();
  }
}

void GameObjectScaleScript::Describe(engine::Type<GameObjectScaleScript>& type) {
  type.Field("startSize", &GameObjectScaleScript::startSize)
      .Field("endSize", &GameObjectScaleScript::endSize)
      .Field("velocity", &GameObjectScaleScript::velocity)
      .Operation("Reset", &GameObjectScaleScript::Reset);
}
REGISTER_COMPONENT(GameObjectScaleScript, engine::Component);

}  // namespace game
