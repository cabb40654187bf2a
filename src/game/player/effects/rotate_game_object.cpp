/*
 * Turns the chosen axis flags into one vector on enable, then rotates the object along it each
 * frame by speed times frame time.
 */
#include "game/player/effects/rotate_game_object.h"

#include "engine/math/random.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game {

void RotateGameObject::OnEnable() {
  // The flags are read only here, so a change to them while the component runs shows after the
  // next enable.
  m_rotationAxis = glm::vec3(rotateX ? 1 : 0, rotateY ? 1 : 0, rotateZ ? 1 : 0);
  if (randomStart)
    object().Rotate(m_rotationAxis * engine::World::Get().visualRandom().Range(0.0f, 360.0f));
}

void RotateGameObject::Update() {
  // Scaled by frame time to stay independent of frame rate: 360 degrees a second over a 0.02
  // second frame gives 7.2 degrees.
  object().Rotate(m_rotationAxis * (rotationSpeed * engine::Time::frameTime()));
}

void RotateGameObject::Describe(engine::Type<RotateGameObject>& type) {
  type.Field("rotationSpeed", &RotateGameObject::rotationSpeed)
      .Field("rotateX", &RotateGameObject::rotateX)
      .Field("rotateY", &RotateGameObject::rotateY)
      .Field("rotateZ", &RotateGameObject::rotateZ)
      .Field("randomStart", &RotateGameObject::randomStart);
}
REGISTER_COMPONENT(RotateGameObject, engine::Component);

}  // namespace game
