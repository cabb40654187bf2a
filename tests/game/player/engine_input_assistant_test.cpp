// The joystick list as the devices see it: lower-cased, mapped to per-joystick names, and
// announced only by the change rule.

#include "game/player/devices/engine_input_assistant.h"

#include <gtest/gtest.h>

#include "game/core/systems/game_systems.h"
#include "game/player/schemes/check_game_pad_availability.h"
#include "input_rig.h"

namespace game {
namespace {

constexpr std::string_view kAssistant = R"(
name: InputDeviceManager
components: [EngineInputAssistant: {}]
)";

TEST(EngineInputAssistant, MapsNamesToTheFirstJoystickWhoseNameContainsTheDevice) {
  InputRig rig(kAssistant);
  rig.Frames();
  int changes = 0;
  // Added after the first frame, so the count leaves out anything announced while the scene
  // started.
  EngineInputAssistant::OnEngineInputDevicesChanged.Add(&rig.scene["InputDeviceManager"],
                                                        [&] { ++changes; });
  rig.PlugPad("Alpha Pad");
  rig.PlugPad("Beta Pad");
  rig.Frames(10);  // one poll interval
  EngineInputAssistant& assistant = *EngineInputAssistant::instance;
  // Both pads arrived before the same poll, so they make one change, not two.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(assistant.IsReady());
  ASSERT_EQ(assistant.ConnectedInputDeviceCount(), 3);
  EXPECT_EQ(assistant.connectedJoystickNames[2], "gamepad beta pad");

  // Joystick numbers start at 1 while the list starts at 0, so the beta pad at index 2 becomes
  // Joy_3. The device name is matched without regard to case.
  EXPECT_EQ(assistant.GetAxisForJoystick("AimX", "BETA"), "Joy_3_AimX");
  // Both pads contain "gamepad"; the earlier one, at index 1, wins and gives Joy_2.
  EXPECT_EQ(assistant.GetMappedInputName("Fire", "gamepad"), "Joy_2_Fire");
  EXPECT_EQ(assistant.GetAxisForJoystick("AimX", ""), "Joy_1_AimX") << "empty matches the first";
  EXPECT_EQ(assistant.GetAxisForJoystick("AimX", "wheel"), "AimX") << "no match: unchanged";
  EXPECT_TRUE(assistant.JoystickAvailable("Alpha"));
  EXPECT_FALSE(assistant.JoystickAvailable("wheel"));
  EXPECT_TRUE(assistant.JoystickAvailable("GamePad Beta PAD")) << "the whole name, any case";
  // The device name is looked for inside the joystick's name, not the other way round, so one
  // letter too many finds nothing.
  EXPECT_FALSE(assistant.JoystickAvailable("gamepad beta pads"));
  EXPECT_TRUE(assistant.JoystickAvailable("")) << "empty matches any pad";

  assistant.Poll();
  EXPECT_EQ(changes, 1) << "the same list is no change";
}

TEST(EngineInputAssistant, FindsAPadPluggedInWithinItsPollInterval) {
  InputRig rig(kAssistant);
  rig.Frames();
  EXPECT_FALSE(EngineInputAssistant::instance->JoystickAvailable("gamepad"));
  rig.PlugPad("Late Pad");
  rig.Frames(10);
  EXPECT_TRUE(EngineInputAssistant::instance->JoystickAvailable("gamepad"));
}

TEST(EngineInputAssistant, CountsOnlyLongerShorterOrLaterSortingListsAsChanges) {
  using List = std::vector<std::string>;
  struct Row {
    List stored, fresh;
    bool changed;
  };
  // Lists of different length count as changed unless the fresh one is empty. Lists of equal
  // length are compared by sort order, and only a later-sorting one counts: "mmm" to "zzz" is
  // announced, "mmm" to "aaa" is not.
  const Row rows[] = {
      {{}, {}, false},
      {{}, {"pad"}, true},
      {{"pad"}, {}, false},  // an empty list never replaces a stored one
      {{"pad"}, {"pad", "wheel"}, true},
      {{"pad", "wheel"}, {"pad"}, true},
      {{"pad"}, {"pad"}, false},
      {{"mmm"}, {"aaa"}, false},  // sorts before
      {{"mmm"}, {"zzz"}, true},   // sorts after
  };
  for (const Row& row : rows)
    EXPECT_EQ(EngineInputAssistant::ListChanged(row.stored, row.fresh), row.changed)
        << row.stored.size() << " -> " << row.fresh.size();
}

TEST(CheckGamePadAvailability, WatchesForItsPadOnceTheGameSystemsAreReady) {
  InputRig rig(R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}]
- {name: Pad, components: [CheckGamePadAvailability: {engineJoystickName: GamePad}]}
)");
  // The flag is static and outlives a test, so it is set here rather than taken as it was left.
  GameSystems::isReady = false;  // the main scene is still starting
  rig.PlugPad("Test Pad");
  // Thirty frames cover three of the assistant's poll intervals, so the pad has had time to be
  // listed and the flag alone holds the check back.
  rig.Frames(30);
  auto& check = *rig.scene["Pad"].GetComponent<CheckGamePadAvailability>();
  EXPECT_FALSE(check.isAvailable) << "waits for the game systems";
  GameSystems::isReady = true;
  rig.Frames(21);
  EXPECT_TRUE(check.isAvailable);
}

}  // namespace
}  // namespace game
