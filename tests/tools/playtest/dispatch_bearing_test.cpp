// What the radio says of the first boarders in First Watch is what the screen shows: the
// dispatcher calls the skiff on the ship's starboard side, her right, which holds wherever the
// helicopter happens to point, and it is there: abeam of her to starboard.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/ui_label.h"
#include "game/enemies/boats/boarding_objective.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

// The skiff's bearing from the ship, in clock hours from her bow, 12 dead ahead, 3 to starboard.
float ClockBearing(const engine::SceneObject& ship, const engine::SceneObject& skiff) {
  const glm::vec3 to = skiff.position() - ship.position();
  const float degrees =
      glm::degrees(std::atan2(glm::dot(to, ship.right()), glm::dot(to, ship.forward())));
  const float hours = degrees / 30;
  return hours <= 0 ? hours + 12 : hours;
}

bool Said(engine::World& world, const std::string& words) {
  for (const engine::UILabel* label : world.FindObjectsOfType<engine::UILabel>())
    if (label->text() == words && label->object().active()) return true;
  return false;
}

TEST(DispatchBearing, TheFirstBoardersAreOffHerStarboardSideWhenTheDispatcherCallsThem) {
  PlaytestOptions options;
  options.level = "FIRST_WATCH";
  options.pilot = "idle";
  options.seconds = 130;
  options.dataDir = (engine::DataFolder() / "dispatch").string();
  PlaytestSession session(options);
  std::optional<float> bearing;
  session.afterTick = [&](engine::World& world) {
    if (bearing ||
        !Said(world, "Skiff closing on her starboard side, her right. Follow its arrow."))
      return;
    const engine::SceneObject* ship = world.Find("CargoShip");
    const auto skiffs = world.FindObjectsOfType<game::BoardingObjective>();
    if (!ship || skiffs.size() != 1) return;
    bearing = ClockBearing(*ship, skiffs.front()->object());
  };
  session.Run([](const LevelReport&) {});

  ASSERT_TRUE(bearing.has_value()) << "the call was not heard with one skiff out";
  EXPECT_NEAR(*bearing, 3, 1.25f) << "not on her starboard side";
}

}  // namespace
}  // namespace playtest
