// Plays the workshop scenes of the menus and the platform services as they are written in the
// content folder, and checks that every component there did its job. The scenes that need the
// game's systems bring the main scene in beside them, as a developer who opens them does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_popup_list.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/canvas/canvas_group_view.h"
#include "game/frontend/canvas/counter_text.h"
#include "game/frontend/canvas/gui_texture_transition.h"
#include "game/frontend/controls/controller_config_widget.h"
#include "game/frontend/dialogs/loading_screen_social_pop_up.h"
#include "game/frontend/loading/loading_game_marker.h"
#include "game/frontend/options/settings_panel.h"
#include "game/frontend/progress_map/progress_map.h"
#include "game/frontend/progress_map/progress_map_icon.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/inputdevice_hud_positioning.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/progress/leader_boards.h"
#include "game/progress/level_record.h"
#include "game/progress/player_manager.h"
#include "game/services/country/country_locator.h"
#include "game/services/notifications/device_notification_manager.h"
#include "game/services/notifications/listed_device_notifications.h"
#include "game/services/webview/qls_webview.h"
#include "game/services/webview/show_privacy_view.h"
#include "workshop_scene.h"

namespace game {
namespace {

// Reads the label afresh on each call, so a poll has to call it inside its condition. The path
// must lead to an object that carries a UILabel, since the component is used directly.
std::string Text(engine::TestScene& scene, std::string_view path) {
  return scene[path].GetComponent<engine::UILabel>()->text();
}

// A workshop scene that brings the main scene in, run until the game's systems are up. The main
// scene takes the workshop for the level it was opened with, and says that no level of the
// catalogue has this scene.
void RunUntilTheSystemsAreReady(engine::TestScene& scene) {
  // Announced before the first tick, because that is when the scene begins to load. The ASSERT
  // macros below return from the function they stand in, which works only in a function returning
  // void.
  engine::ExpectErrorLog("GameManager: no level UNKNOWN in the catalogue");
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  ASSERT_TRUE(scene.Eventually(30, [] { return GameSystems::isReady; }))
      << "the main scene came up beside the workshop scene";
  // Two frames for components that wait for the systems, such as the options content that switches
  // itself on, to notice that they are ready.
  scene.RunTicks(2);
}

// Looks the manager up anew each time. It may be called only after the systems are ready, as the
// pointer is used at once.
ControlManager& Controls() { return *GameSystems::ControlManager(); }

TEST(WorkshopScenes, TheCanvasViewsFadeCountLocaliseAndAsk) {
  engine::TestScene scene(Workshop("MenusCanvasViews.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());

  EXPECT_EQ(Text(scene, "Canvas/Version"), std::string(engine::Device::appVersion()));
  EXPECT_FALSE(Text(scene, "Canvas/Build").empty()) << "the build number is shown";
  // One tick into the scene the countdown still shows its starting number; the same label is read
  // again after the long wait at the end.
  EXPECT_EQ(Text(scene, "Canvas/Countdown"), "5");

  auto& card = *scene["Canvas/Card"].GetComponent<CanvasGroupView>();
  // A lambda rather than a stored value, since the alpha is compared once after the fade in and
  // once after the fade out.
  auto cardAlpha = [&] { return scene["Canvas/Card"].GetComponent<engine::UIPanel>()->alpha; };
  // The task is kept so that the poll can ask whether the fade has finished; the matching Hide
  // further down is kept for the same reason.
  engine::Task<> shown = card.Show(true);
  EXPECT_TRUE(scene.Eventually(1, [&] { return shown.done(); }));
  EXPECT_EQ(cardAlpha(), 1.0f);
  EXPECT_EQ(Text(scene, "Canvas/Card/Heading"), "OPTIONS") << "read from the texts, in capitals";

  scene["Canvas/Pictures"].Send("FadeIn");
  auto& pictures = *scene["Canvas/Pictures"].GetComponent<GUITextureTransition>();
  EXPECT_TRUE(scene.Eventually(
      1, [&] { return pictures.state == GUITextureTransition::State::Displaying; }));
  EXPECT_EQ(scene["Canvas/Pictures/Tug"].GetComponent<engine::Widget>()->color,
            engine::Color::white);

  // Kept as the mark for the last check of the test, where the angle must have grown by more than
  // 300 since this reading.
  const float turned = scene["Canvas/Marker"].GetComponent<LoadingGameMarker>()->angle;
  EXPECT_GT(turned, 0) << "the marker turns";

  auto& signIn = *scene["Canvas/SignIn"].GetComponent<LoadingScreenSocialPopUp>();
  // The answer is sent only after the question is fully visible, so the texts below are read from
  // a dialog that has finished appearing.
  EXPECT_TRUE(scene.Eventually(2, [&] {
    return scene["Canvas/SignIn"].GetComponent<engine::UIPanel>()->alpha == 1.0f;
  })) << "the question fades in once its texts are there";
  EXPECT_EQ(Text(scene, "Canvas/SignIn/Yes/Label"), "YES");
  EXPECT_EQ(Text(scene, "Canvas/SignIn/No/Label"), "NO");
  EXPECT_FALSE(Text(scene, "Canvas/SignIn/Question").empty());
  scene["Canvas/SignIn/No"].Send("OnClick");
  EXPECT_TRUE(signIn.Dismissed());
  // The default of -1 tells a stored refusal, 0, from a setting that was never written at all.
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("USE_SOCIAL", -1), 0);

  engine::Task<> hidden = card.Hide(true);
  scene["Canvas/Pictures"].Send("FadeOut");
  // The card, the pictures and the countdown all run out during this one wait: five seconds cover
  // both fades and a count from 5.
  scene.RunSeconds(5);
  EXPECT_TRUE(hidden.done());
  EXPECT_EQ(cardAlpha(), 0.0f);
  EXPECT_EQ(pictures.state, GUITextureTransition::State::Hidden);
  EXPECT_EQ(scene["Canvas/Pictures/Ship"].GetComponent<engine::Widget>()->alpha(), 0.0f);
  EXPECT_EQ(Text(scene, "Canvas/Countdown"), "") << "counted down to one, then cleared";
  EXPECT_GT(scene["Canvas/Marker"].GetComponent<LoadingGameMarker>()->angle, turned + 300);
}

TEST(WorkshopScenes, TheEarlierOptionsSwitchPanesAndListTheChoices) {
  engine::TestScene scene(Workshop("MenusEarlierOptions.yaml"));
  RunUntilTheSystemsAreReady(scene);
  // No slash at the end, because this object is looked up by itself as well; the lambdas add the
  // slash for paths below it.
  const std::string content = "Options/Content";
  auto shown = [&](const std::string& path) { return scene[content + "/" + path].activeSelf(); };
  ASSERT_TRUE(scene[content].activeSelf()) << "switched on once the systems were ready";

  // The controls pane is the one open at first, so the test goes to audio and back to see each
  // pane both appear and give way.
  EXPECT_TRUE(shown("Panes/Controls"));
  EXPECT_FALSE(shown("Panes/Audio"));
  scene[content + "/AudioTab"].Send("OnClick");
  scene.RunTicks(1);
  EXPECT_TRUE(shown("Panes/Audio"));
  EXPECT_FALSE(shown("Panes/Controls"));
  // Each tab holds an On and an Off picture; opening one pane must light its own tab and also put
  // out the other.
  EXPECT_TRUE(shown("AudioTab/On"));
  EXPECT_TRUE(shown("ControlTab/Off"));
  scene[content + "/ControlTab"].Send("OnClick");
  scene.RunTicks(1);
  EXPECT_EQ(scene[content].GetComponent<SettingsPanel>()->displayState,
            SettingsPanel::DisplayState::ControlPane);
  EXPECT_TRUE(shown("ControlTab/On"));
  EXPECT_TRUE(shown("AudioTab/Off"));

  // The row of schemes follows what this computer supports, unless one was chosen by itself.
  const std::string schemes = "Panes/Controls/Schemes/";
  // Which branch runs depends on the machine. When the scheme was picked automatically the row of
  // schemes is hidden and Configure takes its place; otherwise the row shows and Configure is
  // hidden.
  if (Controls().AutomaticControlSchemeSelectionWasSuccessful()) {
    EXPECT_FALSE(shown(schemes + "0_KeyboardMouse"));
    EXPECT_TRUE(shown("Panes/Controls/Configure"));
  } else {
    // The expected value comes from the control manager instead of being fixed, so the check holds
    // on a computer with or without the scheme.
    EXPECT_EQ(shown(schemes + "0_KeyboardMouse"),
              Controls().SupportedByCurrentPlatform(ControlSchemeID::KeyboardMouse));
    EXPECT_EQ(shown(schemes + "2_Touch"),
              Controls().SupportedByCurrentPlatform(ControlSchemeID::OnScreenDualSticks));
    EXPECT_FALSE(shown("Panes/Controls/Configure"));
  }

  auto list = [&](const std::string& path) {
    return scene[content + "/" + path].GetComponent<engine::UIPopupList>();
  };
  // The list must offer exactly the manager's controllers in the manager's order, with the current
  // one selected.
  EXPECT_EQ(list("Panes/Controls/Controller")->items, Controls().controllersOnCurrentVehicle);
  EXPECT_EQ(list("Panes/Controls/Controller")->value(), Controls().currentVehicleControllerName);
  EXPECT_FALSE(list("Panes/Controls/Vehicle")->items.empty()) << "the player's vehicles";
  EXPECT_EQ(list("Language")->items.size(), 5u);
  EXPECT_EQ(list("Language")->value(), "English");

  EXPECT_TRUE(shown("Layout/Tablet")) << "a desktop screen is no phone";
  EXPECT_FALSE(shown("Layout/Phone"));
}

TEST(WorkshopScenes, TheStickPreferencesSwapTheSidesAndFollowTheInversion) {
  // Stored before the scene opens, so the first drawing already finds it. It is set against the
  // scheme's own preference, which is not swapped, so the checks can tell which of the two each
  // part of the screen follows.
  engine::StoredSettings::Instance().SetInt("SwappedSticks", 1);
  engine::TestScene scene(Workshop("MenusStickPreferences.yaml"));
  RunUntilTheSystemsAreReady(scene);
  const std::string content = "Sticks/Content/";
  auto shown = [&](const std::string& path) { return scene[content + path].activeSelf(); };
  auto sprite = [&](const std::string& path) {
    return scene[content + path].GetComponent<engine::UISprite>()->sprite;
  };
  auto hud = [&] { return scene[content + "Hud"].GetComponent<InputdeviceHudPositioning>(); };
  // A copy of the preference as it stood before the click, unlike the direct reads of the manager
  // further down.
  const bool swapped = Controls().m_prefersSwappedControllerPositionsForCurrentScheme;
  ASSERT_FALSE(swapped) << "a fresh record keeps the sticks where they are";
  // These objects follow the scheme's preference: not swapped puts aim on the left and movement on
  // the right, whatever the stored setting says.
  EXPECT_TRUE(shown("Left/Aim"));
  EXPECT_FALSE(shown("Left/Move"));
  EXPECT_TRUE(shown("Right/Move"));
  EXPECT_FALSE(shown("Right/Aim"));
  // The device's own stored choice says swapped, whatever the scheme says; the aim stick's
  // picture is the inverted one where the helicopter's controller turns the aim over.
  const QLVehicleController* controller = Controls().currentVehicleController.TryGet();
  // Asserted because the next line reads the controller's inversion to decide which picture to
  // expect.
  ASSERT_NE(controller, nullptr);
  // An inverted controller gives "button_action" and any other "stick_knob". The same value is
  // expected on the right now and on the left once the stored setting has changed.
  const std::string aim = controller->useInvertController ? "button_action" : "stick_knob";
  EXPECT_EQ(sprite("LeftSprite"), "stick_base");
  EXPECT_EQ(sprite("RightSprite"), aim);
  EXPECT_EQ(Text(scene, content + "Caption"), "Speed / Aim");

  scene[content + "Swap"].Send("OnClick");
  // No tick runs between the click and these checks, so the preference and the objects on both
  // sides must change within the click itself.
  EXPECT_TRUE(Controls().m_prefersSwappedControllerPositionsForCurrentScheme);
  EXPECT_TRUE(shown("Left/Move")) << "in the same frame";
  EXPECT_TRUE(shown("Right/Aim"));
  EXPECT_EQ(hud()->positionConfig,
            InputdeviceHudPositioning::PositionConfigurations::PrimaryRightAdHocLeft);
  // The stored setting goes the other way, from 1 to 0, and is picked up on the next tick: the aim
  // picture moves to the left and the caption turns round with it.
  engine::StoredSettings::Instance().SetInt("SwappedSticks", 0);
  scene.RunTicks(1);
  EXPECT_EQ(sprite("LeftSprite"), aim);
  EXPECT_EQ(Text(scene, content + "Caption"), "Aim / Speed") << "redrawn as the sides moved";

  EXPECT_EQ(sprite("AimBackdrop"), "arrow_right");
  scene[content + "Invert"].Send("OnClick");
  EXPECT_TRUE(Controls().m_PrefersInvertedYAxisForCurrentScheme);
  EXPECT_EQ(sprite("AimBackdrop"), "arrow_left");
  // A second click shows that the button toggles: a button that could only switch inversion on
  // would pass the first check and fail here.
  scene[content + "Invert"].Send("OnClick");
  EXPECT_FALSE(Controls().m_PrefersInvertedYAxisForCurrentScheme);
  EXPECT_EQ(sprite("AimBackdrop"), "arrow_right");
}

TEST(WorkshopScenes, TheScrollingChartSlidesToTheFocusAndGoesOnToTheSuggestedLevel) {
  // Declared before the scene so that it is already listening when the scene starts to log.
  LogLines log;
  engine::TestScene scene(Workshop("MenusScrollingChart.yaml"));
  RunUntilTheSystemsAreReady(scene);
  auto& map = *scene["Chart/Window/Map"].GetComponent<ProgressMap>();
  ASSERT_EQ(map.waypoints.size(), 4u);
  // The first focus has to settle before the window's position is noted; a window still moving
  // would give a useless starting point.
  ASSERT_TRUE(scene.Eventually(3, [&] { return map.isFocused; }));
  const float before = scene["Chart/Window"].localPosition().x;

  map.FocusOnWayPoint(3);
  EXPECT_TRUE(scene.Eventually(5, [&] { return map.isFocused; }));
  // Going to a later waypoint lowers the window's local x, hence the less-than. The margin of 500
  // sets a real slide apart from a small settling movement.
  EXPECT_LT(scene["Chart/Window"].localPosition().x, before - 500)
      << "the window slid right along the chart to the last waypoint";
  EXPECT_TRUE(log.Has("HelloWorld")) << "the slide said when it arrived";

  // Choosing the waypoint in focus fades its ring away.
  map.FocusOnWayPoint(0);
  ASSERT_TRUE(scene.Eventually(5, [&] { return map.isFocused; }));
  const std::string ring = "Chart/Window/Map/Tutorial/InFocusAndUnlocked/Ring";
  // The path names the ring for a waypoint that is both in focus and unlocked, so finding it
  // active confirms both before the click. It is asserted because the fade means nothing on a ring
  // that is not showing.
  ASSERT_TRUE(scene[ring].active());
  EXPECT_EQ(scene[ring].GetComponent<engine::Widget>()->alpha(), 1.0f);
  scene["Chart/Window/Map/Tutorial"].Send("OnClick");
  // Anything under 0.05 counts as gone, so the check does not hang on the fade reaching exactly
  // zero.
  EXPECT_TRUE(scene.Eventually(3, [&] {
    return scene[ring].GetComponent<engine::Widget>()->alpha() < 0.05f;
  })) << "the chosen waypoint's ring fades";

  // With the flight school behind the player, the first watch is the next level, and open.
  LevelRecord& school = *GameSystems::PlayerManager()->GetLevelRecord("TUTORIAL");
  // Written straight into the player's record, which saves playing the level; the manager's
  // answers below are worked out from it without another tick.
  school.hasBeenPlayed = true;
  school.hasBeenCompleted = true;
  GameManager& manager = *GameSystems::GameManager();
  // Asserted because the button goes to whatever level is suggested; with another suggestion, or a
  // locked level, the checks after the click would fail for the wrong reason.
  ASSERT_EQ(manager.GetSuggestedLevelID(), "FIRST_WATCH");
  ASSERT_TRUE(manager.IsLevelUnlocked("FIRST_WATCH"));
  scene["Chart/Next"].Send("OnClick");
  EXPECT_EQ(manager.currentProgressFlow, GameManager::ProgressFlow::PlaySuggested);
  EXPECT_EQ(manager.currentLevelID, "FIRST_WATCH") << "on to the level the game suggests";
  // The state machine has moved on by the time Send returns, as no tick lies between the click and
  // this check.
  EXPECT_EQ(manager.gameStateFSM->currentStateName(), "StartingGame");
}

TEST(WorkshopScenes, TheLevelListStartsItsLevelAndTheMenuButtonReturnsToTheMenuState) {
  LogLines log;
  engine::TestScene scene(Workshop("MenusLevelList.yaml"));
  RunUntilTheSystemsAreReady(scene);
  GameManager& manager = *GameSystems::GameManager();
  // An empty name means no state has been entered yet, so the states seen after the two clicks are
  // the buttons' doing.
  ASSERT_EQ(manager.gameStateFSM->currentStateName(), "") << "the workshop starts no game loop";

  scene["Menu/ToMenu"].Send("OnClick");
  EXPECT_EQ(manager.gameStateFSM->currentStateName(), "MainMenu");

  scene["Menu/List/FirstWatch"].Send("OnClick");
  // The whole text has to match what the list item logs, wording included; changing the message
  // there means changing it here.
  EXPECT_TRUE(log.Has("FirstWatchLevel Item is has been clicked, LevelName:FIRST_WATCH"));
  EXPECT_FALSE(scene["Menu/List"].activeSelf()) << "the list closes";
  EXPECT_EQ(manager.currentLevelID, "FIRST_WATCH");
  EXPECT_EQ(manager.nameOfTheFirstLevelSceneFile, "FIRST_WATCH");
  // The same step seen through the manager's own enum instead of the name of the state machine's
  // current state.
  EXPECT_EQ(manager.gameState, GameManager::GameState::StartingGameState);
}

TEST(WorkshopScenes, TheScoreBoardStatusNamesTheTablesAndHidesTheSignInHint) {
  auto boards = std::make_shared<LeaderBoards>(30);
  // Registered before the scene opens so that its components can find the board, and under the
  // interface they ask for. The test keeps its shared pointer to start the loading itself later.
  DependencyLocator::Register<ILeaderBoards>(boards);
  engine::TestScene scene(Workshop("MenusScoreBoardStatus.yaml"));
  scene.RunTicks(2);
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(Text(scene, "Canvas/TablesState"), "NotReady");
  // Begun only after "NotReady" has been seen on screen. The task is held in a variable while the
  // loading goes on alongside the scene's ticks, and the label shows the outcome.
  const engine::Task<bool> init = boards->Init({});
  // Waits for any change, and the next check names the state expected. A wrong result therefore
  // shows up as the wrong text instead of as a wait that ran out.
  EXPECT_TRUE(scene.Eventually(5, [&] { return Text(scene, "Canvas/TablesState") != "NotReady"; }))
      << "follows the board as it loads";
  EXPECT_EQ(Text(scene, "Canvas/TablesState"), "OfflineData");
  EXPECT_EQ(scene["Canvas/SignedIn"].GetComponent<engine::Widget>()->alpha(), 0.0f)
      << "no game service is signed in";
}

TEST(WorkshopScenes, TheServicesLocateTheCountryListTheRemindersAndShowThePolicy) {
  // Set before the scene opens, since the country is read as it starts. The final 1 replaces a
  // value already in the environment, and LC_ALL takes precedence over the other locale variables.
  // The part after the underscore, NO, is the code expected below.
  setenv("LC_ALL", "nb_NO.UTF-8", 1);
  LogLines log;
  engine::TestScene scene(Workshop("ServicesPlatform.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(CountryLocator::systemCountryCode, "NO") << "from the desktop's locale";
  EXPECT_EQ(CountryLocator::lookupsRunning, 0) << "no geo-IP service is named: nothing is asked";

  ListedDeviceNotifications reminders(engine::DataFolder() / "reminders.txt");
  // The list is initialised before it is handed to the manager, which fills it with the reminders
  // counted below.
  reminders.Initialize();
  DeviceNotificationManager::Setup(reminders);
  // Asserted because the next line takes the last entry, which needs a list that is not empty.
  ASSERT_EQ(reminders.Reminders().size(), 4u);
  EXPECT_NE(reminders.Reminders().back().find("Kestle, we need you!"), std::string::npos);
  // The default is 0, so reading 1 shows that the set-up really stored its mark.
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("NOTIFICATIONS_SETUP", 0), 1);

  ShowPrivacyView& policy = *ShowPrivacyView::Instance;
  EXPECT_TRUE(policy.Displaying()) << "opened as the scene starts";
  EXPECT_TRUE(scene["Canvas/Policy/Page"].activeSelf());
  // The page is open from the start but its text arrives later, so readiness is waited for before
  // the text is read.
  EXPECT_TRUE(scene.Eventually(1, [] { return QLSWebview::Instance->IsReadyToDisplay(); }));
  EXPECT_NE(Text(scene, "Canvas/Policy/Page/Text").find("Privacy"), std::string::npos);
  // Has to come before the poll below, which runs time on until the button appears; together they
  // show that the button is held back and then given.
  EXPECT_FALSE(scene["Canvas/Policy/Page/Close"].activeSelf()) << "not before the delay";
  EXPECT_TRUE(scene.Eventually(3, [&] { return scene["Canvas/Policy/Page/Close"].activeSelf(); }));
  scene["Canvas/Policy/Page/Close"].Send("OnClick");
  // Closing takes effect within the click, for the view's own state as well as for the page
  // object.
  EXPECT_FALSE(policy.Displaying());
  EXPECT_FALSE(scene["Canvas/Policy/Page"].activeSelf());
}

}  // namespace
}  // namespace game
