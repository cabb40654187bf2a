// The start of a shipped level as a player meets it: the opening shot plays while the pointer
// lies wherever the last screen left it, and then the helicopter is handed over.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/asset.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/cutscenes/play_ingame_cutscene_state.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/player_script.h"
#include "game/player/vehicle/player_vehicle.h"
#include "level_scene_text.h"

namespace game {
namespace {

std::string Level(const char* id) { return testing::ShippedLevelText(id); }

// Compass heading, in degrees, of the way the helicopter's nose points.
float Heading(const engine::SceneObject& object) {
  const glm::vec3 f = object.rotation() * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(f.x, f.z));
}

// Degrees between two headings, the short way round.
float Apart(float a, float b) {
  float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
  return std::abs(d);
}

// Set before the level is built: its first ticks log these.
struct QuietLoad {
  QuietLoad() {
    engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
    engine::ExpectErrorLog("will fail as GameSystems are not ready");
  }
};

struct OpeningShot {
  const char* level;
  const char* state;  // the script state that plays the shot and hands the helicopter over
  bool flownAfter;    // the player steers straight after it, rather than riding a set course
};

class LevelStart : public ::testing::TestWithParam<OpeningShot> {
 protected:
  LevelStart() {
    EXPECT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
    input.SetViewSize({1280, 720});
  }

  // Runs game ticks with the pointer held well right of the stick's rest, as a player leaves it
  // after clicking through a menu, until `done` holds.
  bool PointerRightUntil(float seconds, const std::function<bool()>& done) {
    return scene.Eventually(seconds, [&] {
      input.PlaceMouse({0.85f, 0.5f});
      return done();
    });
  }

  QuietLoad quiet;
  engine::TestScene scene{Level(GetParam().level)};
  engine::Audio audio{scene.world(), engine::Audio::Output::None};
  engine::EventPump pump{scene.world(), nullptr};
  engine::Input input{scene.world()};
};

// The pointer lying off to one side through the whole opening shot must not have turned her by
// the hand-over; from then on the same pointer steers at once.
TEST_P(LevelStart, TheHelicopterFliesAsPlacedUntilTheOpeningShotHandsItOver) {
  scene.RunTicks(1);
  ASSERT_TRUE(scene.Eventually(10, [] { return ControlManager::instance.TryGet() != nullptr; }));
  ControlManager::instance->SelectControlScheme(ControlSchemeID::KeyboardMouse);
  PlayIngameCutsceneState* shot = nullptr;
  std::optional<glm::vec3> firstSeen;
  float placed = 0;
  ASSERT_TRUE(PointerRightUntil(90, [&] {
    // The script's state is found once it is switched on.
    if (!shot)
      if (engine::SceneObject* state = scene.world().Find(GetParam().state))
        shot = state->GetComponent<PlayIngameCutsceneState>();
    const PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
    if (!firstSeen && vehicle && vehicle->vehicleState == VehicleState::InGame) {
      firstSeen = vehicle->object().position();
      placed = Heading(vehicle->object());
    }
    return shot && shot->HasFinished();
  }));
  ASSERT_TRUE(firstSeen) << "the helicopter never came into the level";
  PlayerVehicle* vehicle = PlayerScript::CurrentPlayerVehicle();
  engine::SceneObject& heli = vehicle->object();
  EXPECT_LT(Apart(Heading(heli), placed), 2.0f) << "turned during the opening shot";
  const glm::vec3 travelled = heli.position() - *firstSeen;
  ASSERT_GT(glm::length(glm::vec2(travelled.x, travelled.z)), 50) << "she stood still";
  EXPECT_LT(Apart(glm::degrees(std::atan2(travelled.x, travelled.z)), placed), 3.0f)
      << "she drifted off her line";

  if (!GetParam().flownAfter) return;
  scene.RunTicks(2);
  ASSERT_EQ(vehicle->inGameStateSubState, VechicleStateInGameSubstates::UnderPlayerControl);
  const float handedOver = Heading(heli);
  PointerRightUntil(3, [] { return false; });
  EXPECT_GT(Apart(Heading(heli), handedOver), 10.0f)
      << "the pointer does not steer after the hand-over";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelStart,
                         ::testing::Values(OpeningShot{"FIRST_WATCH", "Intro", true},
                                           OpeningShot{"HOMEWARD", "Intro", true},
                                           OpeningShot{"THE_FLEET", "Arrival", false}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace game
