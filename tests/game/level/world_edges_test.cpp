// The edges of the world as the levels ship them: the flight school opened as a developer opens
// a level, with the main scene beside it, and the helicopter taken in hand the moment the
// lessons start. It flies at the side of the playable area and along a rock, as a trainee does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/asset.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"
#include "game/player/flight/playable_area_boundary.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/world/ships/player_collision_warning.h"
#include "level_scene_text.h"

namespace game {
namespace {

std::string Level(const char* id) { return testing::ShippedLevelText(id); }

struct FlightSchool : ::testing::Test {
  FlightSchool() {
    engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
    EXPECT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  }

  // Runs until the lessons are on, then hands the helicopter to the test at `at`, pointing along
  // `heading`, at `speed`.
  void FlyFrom(glm::vec3 at, glm::vec3 heading, float speed) {
    ASSERT_TRUE(scene.Eventually(60, [] {
      const MissionManager* mission =
          LevelSystems::isReady ? LevelSystems::MissionManager() : nullptr;
      const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
      return mission && mission->state == MissionManager::State::InProgress && vehicle &&
             vehicle->vehicleState == VehicleState::InGame;
    }));
    vehicle = PlayerScript::CurrentPlayerVehicle();
    vehicle->UnFreezePlayer();
    vehicle->inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
    vehicle->EnablePlayerControl(true);
    engine::SceneObject& heli = vehicle->object();
    heli.SetPosition(at);
    heli.LookAt(at + heading);
    vehicle->EnablePlayerControl(true);
    heli.GetComponent<engine::RigidBody>()->SetVelocity(glm::normalize(heading) * speed);
    scene.RunTicks(1);
  }

  // Holds the helicopter in the trainee's hands while the script would take it back.
  void KeepFlying() {
    if (vehicle->inGameStateSubState != VechicleStateInGameSubstates::UnderPlayerControl) {
      vehicle->UnFreezePlayer();
      vehicle->inGameStateSubState = VechicleStateInGameSubstates::UnderPlayerControl;
      vehicle->EnablePlayerControl(false);
    }
  }

  engine::TestScene scene{Level("TUTORIAL")};
  engine::Audio audio{scene.world(), engine::Audio::Output::None};
  // Keys and the pad reach the level as they reach the game.
  engine::EventPump pump{scene.world(), nullptr};
  engine::Input input{scene.world()};
  PlayerVehicle* vehicle = nullptr;
};

// The helicopter starts on the harbour's pad and lifts off from it: the pad's deck is solid just
// under where it rests, and the take-off leaves it unscathed.
TEST_F(FlightSchool, TheHelicopterLiftsOffFromThePadsDeckUnscathed) {
  scene.RunTicks(1);
  const glm::vec3 rest = scene.world().Find("PlayerSpawnPoint")->position();
  const std::optional<engine::RaycastHit> deck =
      engine::Physics::Raycast(rest + glm::vec3(0, 20, 0), {0, -1, 0}, 40);
  ASSERT_TRUE(deck) << "nothing under the place the helicopter starts from";
  EXPECT_EQ(deck->object().name(), "Pad");
  EXPECT_LE(deck->point.y, rest.y);
  EXPECT_GT(deck->point.y, rest.y - 0.5f) << "the skids would hang over the deck";
  ASSERT_TRUE(scene.Eventually(60, [] {
    const PlayerVehicle* flying = PlayerScript::CurrentPlayerVehicle();
    return flying && flying->vehicleState == VehicleState::InGame &&
           flying->object().position().y > 30;
  }));
  EXPECT_EQ(PlayerScript::CurrentPlayerVehicle()->currentHealthPercentage(), 1);
}

TEST_F(FlightSchool, TheSideOfThePlayableAreaTurnsTheHelicopterBackWithAWarning) {
  // Westwards at full speed, 300 units from the area's west side.
  FlyFrom({-3000, 60, 1000}, {-1, 0, 0.1f}, 150);
  const engine::Bounds area = LevelSystems::LevelManager()->playableArea->Bounds();
  const float west = area.center.x - area.extents.x;
  ASSERT_NEAR(west, -3300, 1) << "the flight school's area";
  const PlayerCollisionWarning& warning =
      *scene.world().Find("Edge")->GetComponent<PlayerCollisionWarning>();
  bool warned = false;
  float farthest = INFINITY;
  for (int tick = 0; tick < 60 * 8; ++tick) {
    KeepFlying();
    scene.RunTicks(1);
    farthest = std::min(farthest, vehicle->object().position().x - west);
    warned = warned || warning.shownText();
  }
  EXPECT_GT(farthest, 0) << "it never leaves the area";
  EXPECT_TRUE(warned) << "the edge's warning was shown";
  EXPECT_GT(vehicle->object().position().x - west, 150) << "it was turned back in";
  EXPECT_GT(vehicle->object().forward().x, -0.05f) << "to run along the side or away from it";
  EXPECT_EQ(vehicle->vehicleState, VehicleState::InGame);
}

// The helicopter takes the sides of the level's area while it is on, and keeps none once the
// area is switched off, as between levels.
TEST_F(FlightSchool, TheHelicopterKeepsToTheLevelsAreaOnlyWhileItIsOn) {
  FlyFrom({-1000, 60, 1000}, {0, 0, 1}, 0);
  PlayableArea& area = *LevelSystems::LevelManager()->playableArea;
  const PlayableAreaBoundary& keeper = *vehicle->object().GetComponent<PlayableAreaBoundary>();
  ASSERT_TRUE(keeper.hasArea);
  EXPECT_NEAR(keeper.areaMin.x, -3300, 1);
  EXPECT_NEAR(keeper.areaMax.y, 3000, 1);
  EXPECT_EQ(keeper.turnBackDistance, area.turnBackDistance);
  area.SetEnabled(false);
  scene.RunTicks(1);
  EXPECT_FALSE(keeper.hasArea);
  area.SetEnabled(true);
  scene.RunTicks(1);
  EXPECT_TRUE(keeper.hasArea);
}

// Along the west side, with the helicopter sliding out, pressed out by a sideways thrust as
// strong as the trainee's strongest, or handed back outside the area: it is held inside without
// being set down anywhere, and moves on smoothly, without shaking.
struct HeldAtTheSide : FlightSchool {
  struct Case {
    const char* what;
    float start;     // units inside the west side; negative outside
    float slide;     // westwards, units/s
    float pressing;  // westwards, N, every step
  };
};

TEST_F(HeldAtTheSide, NothingCarriesTheHelicopterPastTheSideAndItSettlesSmoothly) {
  const float west = -3300;
  // The sideways and evasive thrusts of the helicopter together.
  const float fullSideways = 150000;
  for (const Case& c : {Case{"sliding out", 30, 150, 0}, Case{"pressed out", 30, 0, fullSideways},
                        Case{"sliding and pressed out", 120, 80, fullSideways},
                        Case{"handed back outside", -200, 0, 0},
                        Case{"outside and pressed out", -60, 0, fullSideways}}) {
    FlyFrom({west + c.start, 60, 1000}, {0, 0, 1}, 0);
    engine::RigidBody& body = *vehicle->object().GetComponent<engine::RigidBody>();
    body.SetVelocity({-c.slide, 0, 0});
    float farthest = INFINITY;
    float biggestStep = 0;
    float lastShake = 0;
    float x = vehicle->object().position().x;
    float lastStep = 0;
    for (int tick = 0; tick < 60 * 8; ++tick) {
      KeepFlying();
      body.AddForce({-c.pressing, 0, 0});
      scene.RunTicks(1);
      const float now = vehicle->object().position().x;
      const float step = now - x;
      biggestStep = std::max(biggestStep, std::abs(step));
      if (tick >= 60 * 6) lastShake = std::max(lastShake, std::abs(step - lastStep));
      lastStep = step;
      x = now;
      if (now > west || farthest < INFINITY) farthest = std::min(farthest, now - west);
    }
    EXPECT_GT(farthest, 0) << c.what << ": never past the side once inside";
    EXPECT_GT(x - west, 0) << c.what << ": inside at the end";
    EXPECT_LE(biggestStep, 150.0f / 60 + 0.1f) << c.what << ": moved, never set down";
    EXPECT_LT(lastShake, 0.02f) << c.what << ": not shaking";
  }
}

// Low past the island north of the bay, close enough for the side of the helicopter to scrape
// its flank, for eight seconds: the trainee is warned, the rock costs health and the lesson goes
// on.
struct IslandGraze : FlightSchool,
                     ::testing::WithParamInterface<std::pair<glm::vec3, glm::vec3>> {};

TEST_P(IslandGraze, CostsHealthNotTheLesson) {
  const auto [at, heading] = GetParam();
  FlyFrom(at, heading, 60);
  const PlayerCollisionWarning& warning =
      *scene["LevelObjects/Coast/RockWarnings/NorthIsland"].GetComponent<PlayerCollisionWarning>();
  const float before = vehicle->currentHealthPoints;
  float least = before;
  bool warned = false;
  for (int tick = 0; tick < 60 * 8; ++tick) {
    KeepFlying();
    scene.RunTicks(1);
    least = std::min(least, vehicle->currentHealthPoints);
    warned = warned || warning.shownText();
  }
  EXPECT_TRUE(warned) << "the trainee was warned off the rock";
  EXPECT_LT(least, before) << "the rock was hit";
  EXPECT_GT(least, before / 2) << "a graze is not a crash";
  EXPECT_EQ(vehicle->vehicleState, VehicleState::InGame);
}

INSTANTIATE_TEST_SUITE_P(FlightSchool, IslandGraze,
                         ::testing::Values(
                             // flying by, its side against the rock
                             std::pair{glm::vec3(-358, 33, 2150), glm::vec3(0, 0, 1)},
                             // turning in on the flank at thirty degrees
                             std::pair{glm::vec3(-430, 40, 2150), glm::vec3(0.51f, 0, 0.86f)}));

// Out through a corner at full speed, from the inner edge of both sides' bands: the helicopter
// is turned back before it reaches either side, as at a side alone, and is not merely stopped.
struct CornerFlight : FlightSchool,
                      ::testing::WithParamInterface<std::pair<glm::vec3, glm::vec3>> {};

TEST_P(CornerFlight, TurnsBackBeforeEitherSide) {
  const auto [at, heading] = GetParam();
  FlyFrom(at, heading, 150);
  const engine::Bounds area = LevelSystems::LevelManager()->playableArea->Bounds();
  const glm::vec3 lo = area.center - area.extents, hi = area.center + area.extents;
  float nearest = INFINITY;
  for (int tick = 0; tick < 60 * 8; ++tick) {
    KeepFlying();
    scene.RunTicks(1);
    const glm::vec3 p = vehicle->object().position();
    nearest = std::min({nearest, p.x - lo.x, hi.x - p.x, p.z - lo.z, hi.z - p.z});
  }
  EXPECT_GT(nearest, 1) << "turned before it met a side";
}

INSTANTIATE_TEST_SUITE_P(
    FlightSchool, CornerFlight,
    ::testing::Values(std::pair{glm::vec3(-2900, 60, 2600), glm::vec3(-1, 0, 1)},   // north-west
                      std::pair{glm::vec3(-2900, 60, -600), glm::vec3(-1, 0, -1)},  // south-west
                      std::pair{glm::vec3(850, 60, 2600), glm::vec3(1, 0, 1)}));    // north-east

}  // namespace
}  // namespace game
