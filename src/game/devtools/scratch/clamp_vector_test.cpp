/*
 * Places one object on a sphere round this one, on the side of a tracked object but within a cone
 * about the forward axis. Update does this anew on each frame from the current positions, and does
 * nothing while either reference is empty.
 */
#include "game/devtools/scratch/clamp_vector_test.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "game/core/extensions/vector3_extensions.h"

namespace game {
namespace {
constexpr float kSameRotation = 0.999999f;
}  // namespace

void ClampVectorTest::Describe(engine::Type<ClampVectorTest>& type) {
  type.Field("objectToTrack", &ClampVectorTest::objectToTrack)
      .Field("objectToClamp", &ClampVectorTest::objectToClamp)
      .Field("clampAngle", &ClampVectorTest::clampAngle, "degrees")
      .Field("radius", &ClampVectorTest::radius, "units");
}
REGISTER_COMPONENT(ClampVectorTest, engine::Component);

glm::quat ClampVectorTest::ClampQuaternionAngle(glm::quat rotation, glm::quat reference,
                                                float maxAngle) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float dot = std::abs(glm::dot(rotation, reference));
  // Nearly equal rotations count as 0 degrees apart, which also keeps a zero angle out of the
  // division below. A dot of 0.5 gives 2 * acos(0.5) = 120 degrees.
  const float angle = dot > kSameRotation ? 0.0f : glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
  if (angle <= maxAngle) return rotation;
  // With 120 degrees between them and a limit of 30, the result lies a quarter of the way from
  // `reference`.
  return glm::slerp(reference, rotation, maxAngle / angle);
}

void ClampVectorTest::Update() {
  const engine::SceneObject* tracked = objectToTrack.TryGet();
  engine::SceneObject* clamped = objectToClamp.TryGet();
  if (!tracked || !clamped) return;
  const glm::vec3 direction = Vector3Extensions::ClampVectorWithinCone(
      tracked->position() - object().position(), object().forward(), clampAngle, true);
  clamped->SetPosition(object().position() + radius * direction);
  clamped->SetRotation(object().rotation());
}

}  // namespace game
