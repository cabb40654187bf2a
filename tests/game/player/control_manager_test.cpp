// Control schemes under the control manager: registration by platform, selection that moves
// the devices in and out of play, the saved choice, stick swapping and the queries the menus
// and the flight read.

#include "game/player/controls/control_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/text/text_database.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/controls/ql_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/devices/dual_to_single_axis_input_converter.h"
#include "game/player/schemes/automatic_control_scheme_selector.h"
#include "game/progress/player_manager.h"
#include "game/services/backend/remote_config.h"
#include "game/services/i_backend_service.h"
#include "input_rig.h"

namespace game {
namespace {

// Runs the control manager on an authored scene of schemes and input devices, and checks it
// through its queries, the devices' active state, the saved choice and the player record. Tests on
// the fixture call Start to register the schemes and then select one, after which button, menu and
// preference queries answer through that scheme. Where a test changes a preference or a stored
// value by hand, it raises the manager's update event or fetches the settings again to have it
// applied. A second fixture adds a player record, whose keys end in the name of the selected
// scheme.
constexpr std::string_view kControls = R"(
- name: InputDeviceManager
  components: [EngineInputAssistant: {}, InputDeviceManager: {}]
  children:
    - {name: Mouse, components: [QLMouseJoystick: {deviceType: BuiltIn}]}
    - name: Keys
      components:
        - DualAxisEngineInputDevice: {engineJoystickName: keyboard and mouse, xAxisName: MoveX, yAxisName: MoveY}
    - name: KeyVelocity
      components: [DualToSingleAxisInputConverter: {dualAxisInputDevice: ../Keys, selectedAxis: Vertical}]
    - name: PadLeft
      components: [DualAxisEngineInputDevice: {engineJoystickName: gamepad, xAxisName: AimX, yAxisName: AimY}]
    - name: PadRight
      components: [DualAxisEngineInputDevice: {engineJoystickName: gamepad, xAxisName: MoveX, yAxisName: MoveY}]
    - name: PadVelocity
      components: [DualToSingleAxisInputConverter: {dualAxisInputDevice: ../PadRight, selectedAxis: Vertical}]
- name: Fire
  components: [QLButton: {}]
- name: Players
- name: ControlManager
  components:
    - ControlManager: {defaultIOSControlScheme: KeyboardMouse}
    - AutomaticControlSchemeSelector: {standalone: [XboxController, KeyboardMouse]}
  children:
    - name: KeyboardMouse
      components:
        - ControlScheme:
            enumID: KeyboardMouse
            ID: KeyboardMouse
            supportedPlatforms: [Standalone]
            aimInputDevice: /InputDeviceManager/Mouse
            adhocInputDevice: /InputDeviceManager/Keys
            velocityInputDevice: /InputDeviceManager/KeyVelocity
            primaryFireButton: /Fire
            velocitySensitivity: 0.4
    - name: XboxController
      components:
        - ControlScheme:
            enumID: XboxController
            supportedPlatforms: [Standalone]
            swapLeftAndRight: true
            requiresHardwareSwap: true
            aimInputDevice: /InputDeviceManager/PadLeft
            adhocInputDevice: /InputDeviceManager/PadRight
            velocityInputDevice: /InputDeviceManager/PadVelocity
    - name: Copy
      components: [ControlScheme: {enumID: KeyboardMouse, supportedPlatforms: [Standalone]}]
    - name: Touch
      components: [ControlScheme: {enumID: OnScreenDualSticks, supportedPlatforms: [iOS]}]
)";

// Shared by the scheme tests. The rig is a member, so the scene text is loaded before the
// constructor body runs, and the destructor body saves the settings before the rig is torn down.
// Keep the save in the destructor body, because anything moved into a member's destructor would
// depend on the order of declaration.
struct ControlManagerTest : ::testing::Test {
  // The schemes' display names wait for the text table, which these tests leave out.
  ControlManagerTest() { TextDatabase::state = TextDatabase::State::Loading; }
  // Written while the test's data folder still exists.
  ~ControlManagerTest() override { engine::StoredSettings::Instance().Save(); }

  InputRig rig{kControls};
  ControlManager& manager() { return *rig.scene["ControlManager"].GetComponent<ControlManager>(); }
  // The child is dereferenced without a check, so the name has to be one authored under
  // InputDeviceManager in kControls.
  engine::SceneObject& device(std::string_view name) {
    return *rig.scene["InputDeviceManager"].FindChild(name);
  }
  void Start() {
    // Copy repeats the enumID of KeyboardMouse, so registration logs this error during the first
    // frames. The expectation has to be in place before they run.
    engine::ExpectErrorLog("SetupControlSchemes, Duplicate Scheme ID: KeyboardMouse on Copy");
    rig.Frames();
  }
};

TEST_F(ControlManagerTest, RegistersTheFirstSchemeOfEachIdThatThePlatformSupports) {
  Start();
  EXPECT_TRUE(manager().isReady());
  // Two of the four authored schemes remain: Copy repeats an ID already taken, and Touch supports
  // only iOS.
  EXPECT_EQ(manager().SupportedControlSchemes(),
            (std::vector<ControlSchemeID>{ControlSchemeID::KeyboardMouse,
                                          ControlSchemeID::XboxController}));
  EXPECT_FALSE(rig.scene["ControlManager/Touch"].activeSelf()) << "unsupported: put away";
  EXPECT_TRUE(rig.scene["ControlManager/Copy"].activeSelf()) << "a duplicate is left alone";
  EXPECT_EQ(manager().GetControlScheme(ControlSchemeID::KeyboardMouse),
            rig.scene["ControlManager/KeyboardMouse"].GetComponent<ControlScheme>());
  // Only KeyboardMouse is authored with an ID beside its enumID, so this list has one entry
  // although two schemes are registered.
  EXPECT_EQ(manager().GetListOfControlSchemes().size(), 1u) << "filled by ID where one is set";

  EXPECT_TRUE(manager().CheckIfControlSchemeIsAvailable(ControlSchemeID::KeyboardMouse));
  // Supported and available are separate answers: the pad scheme is registered on this platform
  // from the start, but is not available until a pad is present.
  EXPECT_FALSE(manager().CheckIfControlSchemeIsAvailable(ControlSchemeID::XboxController));
  EXPECT_FALSE(manager().CheckIfControlSchemeIsAvailable(ControlSchemeID::OnScreenDualSticks));
  rig.PlugPad("Test Pad");
  // The frames give the plugged pad time to be noticed before the scheme is asked about again.
  rig.Frames(10);
  EXPECT_TRUE(manager().CheckIfControlSchemeIsAvailable(ControlSchemeID::XboxController));
}

TEST_F(ControlManagerTest, SelectingMovesTheSchemesDevicesIntoPlayAndSavesTheChoice) {
  Start();
  int updates = 0;
  ControlManager::OnControlManagerUpdated.Add(&manager(), [&] { ++updates; });
  manager().UseDefaultSettings();
  ASSERT_TRUE(manager().selectedControlScheme);
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse);
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("S_C_S"), "KeyboardMouse");
  // One selection raises the event once, however many devices it switches on or off.
  EXPECT_EQ(updates, 1);
  // These are the aim, adhoc and velocity devices of KeyboardMouse. All three have to be in play,
  // while a device that only the other scheme uses is put away.
  for (std::string_view name : {"Mouse", "Keys", "KeyVelocity"})
    EXPECT_TRUE(device(name).active()) << name;
  EXPECT_FALSE(device("PadLeft").active());
  // The 0.4 is authored on the scheme as velocitySensitivity, not on the device; selecting the
  // scheme is what passes it on.
  EXPECT_FLOAT_EQ(device("KeyVelocity").GetComponent<QLSingleAxisInputDevice>()->sensitivity(),
                  0.4f);
  // The key ends in the scheme's ID, which keeps the sensitivity of one scheme apart from that of
  // another.
  EXPECT_EQ(manager().ControllerSensitivtySettinsgKey(), "C_S_KeyboardMouse");

  manager().SelectControlScheme(ControlSchemeID::XboxController);
  EXPECT_FALSE(device("Mouse").active());
  EXPECT_TRUE(device("PadLeft").active());
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("S_C_S"), "XboxController");

  // An unknown name logs, returns null and leaves the earlier selection standing, so a caller
  // never ends up without a scheme because of a bad name.
  engine::ExpectErrorLog("SelectControlScheme Error : Keyboard Doesnt Exist");
  EXPECT_EQ(manager().SelectControlScheme(std::string("Keyboard")), nullptr);
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::XboxController);
}

TEST_F(ControlManagerTest, LoadsOnlyAnExactlyNamedAvailableSavedScheme) {
  Start();
  engine::StoredSettings& settings = engine::StoredSettings::Instance();
  struct Row {
    const char* saved;
    bool loaded;
  };
  // The first row fails on letter case alone. The second is spelled correctly, but no pad is
  // plugged in, so the scheme is not available. Only the third is both exact and available, and it
  // comes last so that the selection checked after the loop is the one it loaded.
  for (Row row :
       {Row{"keyboardmouse", false}, Row{"XboxController", false}, Row{"KeyboardMouse", true}}) {
    settings.SetString("S_C_S", row.saved);
    EXPECT_EQ(manager().LoadControlSchemeSettings(), row.loaded) << row.saved;
  }
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse);
}

TEST_F(ControlManagerTest, SwapsPadSticksAndTheirVelocityConverterWithThePreference) {
  rig.PlugPad("Test Pad");
  Start();
  rig.Frames(10);
  manager().SelectControlScheme(ControlSchemeID::XboxController);
  auto& pad = *rig.scene["ControlManager/XboxController"].GetComponent<ControlScheme>();
  auto& left = *device("PadLeft").GetComponent<QLDualAxisInputDevice>();
  auto& right = *device("PadRight").GetComponent<QLDualAxisInputDevice>();
  auto& velocity = *device("PadVelocity").GetComponent<DualToSingleAxisInputConverter>();
  // PadVelocity is authored to read PadRight, which is also the adhoc device. The scheme has to
  // know of this link, because a swap must then move the converter along with the adhoc stick.
  EXPECT_TRUE(pad.m_velocityIsConnectedToAdhoc);

  // Setting the field alone moves nothing; the schemes exchange their devices when the update
  // event is raised.
  manager().m_prefersSwappedControllerPositionsForCurrentScheme = true;
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_EQ(pad.aimInputDevice.TryGet(), &right);
  EXPECT_EQ(pad.adhocInputDevice.TryGet(), &left);
  // The converter follows the adhoc role from the right stick to the left. Had it stayed on the
  // right, velocity and aim would both read the same stick.
  EXPECT_EQ(velocity.dualAxisInputDevice.TryGet(), &left);
  // KeyboardMouse is authored without requiresHardwareSwap, so the same event has to leave its
  // mouse in the aim role.
  auto& keys = *rig.scene["ControlManager/KeyboardMouse"].GetComponent<ControlScheme>();
  EXPECT_EQ(keys.aimInputDevice.TryGet(), device("Mouse").GetComponent<QLDualAxisInputDevice>())
      << "no hardware swap: the devices stay";

  // Clearing the preference and raising the event again brings back the authored pairing,
  // converter included.
  manager().m_prefersSwappedControllerPositionsForCurrentScheme = false;
  ControlManager::OnControlManagerUpdated.Raise();
  EXPECT_EQ(pad.aimInputDevice.TryGet(), &left);
  EXPECT_EQ(velocity.dualAxisInputDevice.TryGet(), &right);
}

TEST_F(ControlManagerTest, AnswersButtonsAndMenuInputThroughTheSelectedScheme) {
  Start();
  // Before a selection there is no scheme to ask, and the queries answer with zero and false
  // instead of failing.
  EXPECT_EQ(manager().GetMenuInput(), glm::vec2(0)) << "no scheme yet";
  EXPECT_FALSE(manager().IsPrimaryFireButtonPressed());
  manager().UseDefaultSettings();
  auto& scheme = *manager().selectedControlScheme;
  // The scheme's primaryFireButton points at this object, so a press set here has to come back
  // through the manager.
  rig.scene["Fire"].GetComponent<QLButton>()->m_isPressed = true;
  EXPECT_TRUE(manager().IsPrimaryFireButtonPressed());
  EXPECT_FALSE(manager().IsPausePressed()) << "the scheme has no pause button";

  // Frames first, so that the devices' own reading does not overwrite the values set here.
  rig.Frames();
  // The two devices get their value on different axes, so the result shows which one was read.
  // With Both the answer is {0, 0.3} and not {0.3, 0.3}: the adhoc device, having input, is taken
  // alone and nothing is added up.
  scheme.aimInputDevice->inputX = 0.3f;
  scheme.adhocInputDevice->inputY = 0.3f;
  struct Row {
    MenuInputSource source;
    glm::vec2 input;
  };
  for (Row row : {Row{MenuInputSource::Both, {0, 0.3f}}, Row{MenuInputSource::Primary, {0.3f, 0}},
                  Row{MenuInputSource::Adhoc, {0, 0.3f}}, Row{MenuInputSource::None, {0, 0}}}) {
    scheme.menuInputSource = row.source;
    EXPECT_EQ(manager().GetMenuInput(), row.input) << static_cast<int>(row.source);
  }
  // The aim device still holds 0.3 on x, which passes a threshold of 0.2 but not one equal to
  // itself.
  EXPECT_TRUE(manager().IsRecievingAimInput(0.2f));
  EXPECT_FALSE(manager().IsRecievingAimInput(0.3f)) << "strictly above the threshold";
}

TEST_F(ControlManagerTest, TheSelectorPicksTheFirstAvailableSchemeAndFollowsThePads) {
  Start();
  auto& selector = *rig.scene["ControlManager"].GetComponent<AutomaticControlSchemeSelector>();
  EXPECT_FALSE(selector.enabled()) << "the desktop chooses by hand";
  EXPECT_FALSE(manager().AutomaticControlSchemeSelectionWasSuccessful());

  // No frame runs between this and the checks, so enabling the selector has to make the choice at
  // once.
  selector.SetEnabled(true);
  ASSERT_TRUE(manager().selectedControlScheme);
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::KeyboardMouse)
      << "the pad scheme comes first but has no pad";
  EXPECT_TRUE(manager().AutomaticControlSchemeSelectionWasSuccessful());

  // Nobody calls the selector here: the arrival of a pad makes it choose again, and
  // XboxController, first in the standalone list, is now available.
  rig.PlugPad("Test Pad");
  rig.Frames(10);
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::XboxController);

  // Having nothing to choose from is an ordinary result and stays quiet. A list whose schemes are
  // all unavailable is logged as a failure, so that expectation is set only before the second
  // call.
  EXPECT_FALSE(selector.SelectFirstAvailable({})) << "an empty list, and no log";
  engine::ExpectErrorLog("AutomaticControlSchemeSelector Failed");
  EXPECT_FALSE(selector.SelectFirstAvailable({ControlSchemeID::OnScreenDualSticks}));
}

// The first launch, with nothing saved, takes up the controller in hand instead of the default.
TEST_F(ControlManagerTest, AFirstLaunchTakesUpTheControllerInHandOnlyWhenItIsThere) {
  Start();
  EXPECT_FALSE(manager().UseConnectedController()) << "none authored: the default holds";
  // The scene text leaves this reference unset, so the first call has nothing to take up; from
  // here on only the missing pad stands in the way.
  manager().connectedControllerControlScheme =
      rig.scene["ControlManager/XboxController"].GetComponent<ControlScheme>();
  EXPECT_FALSE(manager().UseConnectedController()) << "no pad in hand";
  // A refused attempt selects nothing, which leaves a caller free to fall back on the default.
  EXPECT_FALSE(manager().selectedControlScheme);

  rig.PlugPad("Test Pad");
  rig.Frames(10);
  EXPECT_TRUE(manager().UseConnectedController());
  ASSERT_TRUE(manager().selectedControlScheme);
  EXPECT_EQ(manager().selectedControlScheme->enumID, ControlSchemeID::XboxController);
  EXPECT_TRUE(device("PadLeft").active());
  EXPECT_EQ(engine::StoredSettings::Instance().GetString("S_C_S"), "XboxController")
      << "saved, so the next launch loads it like any choice";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The player's stored preferences, per scheme, in the player record.
struct ControlPreferences : ControlManagerTest {
  // After the schemes are up: a player manager with a fresh record.
  void StartWithPlayer() {
    // The order matters: the schemes register first, the player record comes next, and the default
    // is selected last, since the preference keys are built from the selected scheme.
    Start();
    rig.scene["Players"].AddComponent<PlayerManager>().Initialize();
    manager().UseDefaultSettings();
  }
  PlayerManager& players() { return *rig.scene["Players"].GetComponent<PlayerManager>(); }
};

TEST_F(ControlPreferences, ArePerSchemeAndOnlyTheSelectedSchemeAppliesItsSensitivities) {
  StartWithPlayer();
  // Nothing is stored yet, so this fetch shows the values used for a missing key: not inverted,
  // and a sensitivity of 0.5.
  manager().FetchPlayerSettings();
  EXPECT_FALSE(manager().PrefersInvertedYAxisForCurrentScheme());
  EXPECT_FLOAT_EQ(manager().currentVehicleControllerSensitivity, 0.5f) << "the default";

  manager().SetPlayerPreferenceForInvertedYAxis(true);
  manager().SetPlayerPreferenceForControllerSensitivty(0.8f);
  // The record holds text, so the flag is stored as "True" and the number as "0.8", each under a
  // key for the selected scheme.
  EXPECT_EQ(players().GetPlayerSettingsForKey("I_V_A_KeyboardMouse"), "True");
  EXPECT_EQ(players().GetPlayerSettingsForKey("C_S_KeyboardMouse"), "0.8");
  manager().FetchPlayerSettings();
  EXPECT_TRUE(manager().PrefersInvertedYAxisForCurrentScheme());
  EXPECT_FLOAT_EQ(manager().currentVehicleControllerSensitivity, 0.8f);

  // The mouse's stored aim sensitivity reaches the mouse, not the pad.
  auto& mouseScheme = *rig.scene["ControlManager/KeyboardMouse"].GetComponent<ControlScheme>();
  // Both schemes allow the adjustment, so the flag cannot be what spares the pad; only the
  // selection tells them apart.
  mouseScheme.allowAimSensitityAdjustment = true;
  rig.scene["ControlManager/XboxController"]
      .GetComponent<ControlScheme>()
      ->allowAimSensitityAdjustment = true;
  auto& padLeft = *device("PadLeft").GetComponent<QLDualAxisInputDevice>();
  // A value that none of the stored settings would produce, so an unwanted write to the pad would
  // show.
  padLeft.SetSensitivity(0.3f);
  players().UpdatePlayerSettingsForKeyValue("C_S_AIM_KeyboardMouse", "0.5");
  ControlManager::OnControlManagerUpdated.Raise();
  // The aim setting scales the general one: 0.8 times 0.5 gives the mouse 0.4.
  EXPECT_FLOAT_EQ(device("Mouse").GetComponent<QLDualAxisInputDevice>()->sensitivity(),
                  0.8f * 0.5f);
  EXPECT_FLOAT_EQ(padLeft.sensitivity(), 0.3f) << "the pad keeps its own";
}

// A backend whose remote configuration turns both stick preferences on for the mouse.
class RemoteDefaults : public IBackendService {
 public:
  RemoteDefaults() {
    config.Parse(R"({"INVERT_VERTICAL_AXIS_KeyboardMouse": true,
                     "SWAPPED_CONTROLLER_POSITIONS_KeyboardMouse": true})");
  }
  engine::Task<bool> Init(std::any) override { co_return true; }
  // It reports itself initialized but never authenticated; the configuration parsed in the
  // constructor is the only part that carries test data.
  DependencyState State() const override { return DependencyState::Initialized; }
  engine::Task<bool> Authenticate(bool, std::string) override { co_return true; }
  bool Authenticated() const override { return false; }
  const RemoteConfig& RemoteConfiguration() const override { return config; }
  RemoteConfig config;
};

TEST_F(ControlPreferences, AnUnreadableStoredFlagCountsAsAbsent) {
  // Registered before the manager starts, so the remote values are there for every fetch in this
  // test.
  DependencyLocator::Register<IBackendService>(std::make_shared<RemoteDefaults>());
  StartWithPlayer();
  struct Row {
    const char* stored;
    bool inverted;
  };
  // A stored true or false is read in any letter case and wins over the remote value, as "fALSE"
  // shows by giving false against a remote true. Text such as "yes" or "0" is not read as a flag,
  // so the remote true applies. The "TRUE" row gives the same result either way; "fALSE" is the
  // one that proves the stored value is used.
  for (const Row& row :
       {Row{"fALSE", false}, Row{"TRUE", true}, Row{"yes", true}, Row{"", true}, Row{"0", true}}) {
    players().UpdatePlayerSettingsForKeyValue("I_V_A_KeyboardMouse", row.stored);
    players().UpdatePlayerSettingsForKeyValue("S_C_P_KeyboardMouse", row.stored);
    manager().FetchPlayerSettings();
    EXPECT_EQ(manager().PrefersInvertedYAxisForCurrentScheme(), row.inverted) << row.stored;
    EXPECT_EQ(manager().PrefersSwappedControllerPositionsForCurrentScheme(), row.inverted)
        << row.stored;
  }
  // An old global flag that cannot be read is dropped without setting anything.
  players().UpdatePlayerSettingsForKeyValue("I_V_A_KeyboardMouse", "False");
  players().UpdatePlayerSettingsForKeyValue("I_V_A", "maybe");
  manager().UpgradePlayerSettings();
  EXPECT_FALSE(players().HasPlayerSettingForKey("I_V_A"));
  EXPECT_EQ(players().GetPlayerSettingsForKey("I_V_A_KeyboardMouse"), "False");
  // The locator outlives the test, so the backend is taken out again; otherwise later tests would
  // pick up its remote defaults.
  DependencyLocator::Register<IBackendService>(nullptr);
}

TEST_F(ControlPreferences, OldSettingsWithoutASchemeMoveToTheSelectedSchemesKeysOnce) {
  StartWithPlayer();
  // Stored in lower case on purpose: it comes out as "True" under the new key, which shows that
  // the flag is parsed and written anew instead of copied as text.
  players().UpdatePlayerSettingsForKeyValue("I_V_A", "true");
  players().UpdatePlayerSettingsForKeyValue("C_S", "0.7");
  ASSERT_TRUE(manager().NeedsPlayerSettingsUpgrade());
  manager().UpgradePlayerSettings();
  // Once the old values have moved, the manager no longer asks for an upgrade, so a caller that
  // checks first will not run it twice.
  EXPECT_FALSE(manager().NeedsPlayerSettingsUpgrade());
  EXPECT_EQ(players().GetPlayerSettingsForKey("I_V_A_KeyboardMouse"), "True");
  EXPECT_EQ(players().GetPlayerSettingsForKey("C_S_KeyboardMouse"), "0.7");
  EXPECT_FLOAT_EQ(manager().GetSensitivitySetttingFor(SensitivityType::Controller,
                                                      ControlSchemeID::KeyboardMouse),
                  0.7f);
}

TEST(AutomaticControlSchemeSelector, RefactorToNewListMovesThePhoneListIntoAnEmptyConfigOnce) {
  engine::TestScene scene(R"(
name: Controls
components:
  - AutomaticControlSchemeSelector: {enabled: false, androidMobile: [AccelerometerMove, OnScreenDualSticks]}
)");
  scene.Build();
  auto& selector = *scene["Controls"].GetComponent<AutomaticControlSchemeSelector>();
  scene["Controls"].Send("RefactorToNewList");
  // The second message must change nothing: the config list still has one entry afterwards.
  scene["Controls"].Send("RefactorToNewList");
  ASSERT_EQ(selector.newTestControlSchemeSelectionConfig.size(), 1u);
  const ControlSchemeSelectionConfig& config = selector.newTestControlSchemeSelectionConfig[0];
  EXPECT_EQ(config.platform, Platform::AndroidMobile);
  // The default is the first entry of the old list, and the whole list, in its order, becomes the
  // automatic priority.
  EXPECT_EQ(config.defaultControlSchemeId, ControlSchemeID::AccelerometerMove);
  EXPECT_EQ(config.automaticPriorityBasedControlSchemeIdsSelectionIds, selector.androidMobile);
  EXPECT_TRUE(config.manualSelectionIds.empty());
}

}  // namespace
}  // namespace game
