/*
 * Turns the target's position into a unit direction through the object's rotation, casts a ray
 * along it from the object, and logs the attempt and its result. Without a target the frame is
 * skipped and nothing is logged.
 */
#include "game/devtools/scratch/raycast_test.h"

#include <fmt/format.h>

#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {
namespace {
constexpr float kReach = 1000000;
// fmt has no formatter of its own for glm vectors, so they are turned into text first.
std::string Text(glm::vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
}  // namespace

void RaycastTest::Describe(engine::Type<RaycastTest>& type) {
  type.Field("targetGameObject", &RaycastTest::targetGameObject)
      .Field("myLayerMask", &RaycastTest::myLayerMask, "layer bits; not used by the cast");
}
REGISTER_COMPONENT(RaycastTest, engine::Component);

void RaycastTest::Update() {
  const engine::SceneObject* aim = targetGameObject.TryGet();
  if (!aim) return;
  // A target at (0, 0, 5) gives (0, 0, 1) before the turn, so the ray follows the object's own z
  // axis.
  const glm::vec3 direction = engine::Normalized(object().TransformDirection(aim->position()));
  engine::log::Info("Attempting raycast from {} to {} using the direction vector : {}",
                    Text(object().position()), Text(aim->position()), Text(direction));
  if (auto hit = engine::Physics::Raycast(object().position(), direction, kReach))
    engine::log::Info("{} was hit at: {}", hit->object().name(), hit->distance);
  else
    engine::log::Info("Nothing was hit");
}

}  // namespace game
