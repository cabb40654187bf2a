// Plays the developer tools' workshop scenes as they are written in the content folder and checks
// that each of their components did its job: the screenshot tools, the service panels, the
// player probes and the test level that comes up on its own.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/devgui/dev_gui.h"
#include "engine/input/input.h"
#include "engine/math/rounding.h"
#include "engine/platform/event_pump.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/game_systems_loader.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/devtools/screenshots/layered_screen_shot.h"
#include "game/devtools/screenshots/ql_screen_capture.h"
#include "game/devtools/screenshots/screenshot_folder.h"
#include "game/devtools/testing/apply_damage.h"
#include "game/devtools/testing/game_pad_boot_strap_speed_boost_button.h"
#include "game/devtools/testing/game_systems_unit_test.h"
#include "game/devtools/testing/keyboard_fire_buttons_editor_only.h"
#include "game/devtools/testing/level_loader_unit_test.h"
#include "game/devtools/testing/player_unit_test.h"
#include "game/devtools/testing/player_vehicle_unit_test.h"
#include "game/devtools/testing/ql_social_test_ui.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/player/player_script.h"
#include "game/player/touch/speed_boost_button.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"
#include "workshop_scene.h"

namespace game {
namespace {

// Queues a key event for SDL. The game sees it when level.pump.Pump() runs, and reacts in the
// ticks after that, so callers follow the order push, pump, tick.
void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST(WorkshopScenes, TheDevToolsScreenshotsWriteEachLayerAndCaptureEveryWay) {
  std::string error;
  // Declared before the renderer and so destroyed after it, which keeps the context alive for as
  // long as the renderer exists. A machine that cannot give one skips the test instead of failing
  // it.
  std::unique_ptr<engine::HeadlessGl> gl = engine::HeadlessGl::Create({64, 48}, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  const std::filesystem::path folder = engine::DataFolder() / "shots";
  std::filesystem::create_directories(folder);
  // Written before the scene is built, so the layered screenshots find their folder from the first
  // tick.
  engine::StoredSettings::Instance().SetString(LayeredScreenShot::kFolderSetting, folder.string());
  engine::Renderer renderer(engine::Renderer::Options{});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  engine::TestScene scene(Workshop("DevToolsScreenshots.yaml"));
  // Ticks with a picture drawn after each, as the game's loop does.
  auto play = [&](int ticks) {
    // A tick alone draws nothing, and the captures need a drawn picture, so every tick is paired
    // with a draw at the size of the context.
    for (int i = 0; i < ticks; ++i) {
      scene.RunTicks(1);
      renderer.Draw(scene.world(), 0, {64, 48});
    }
  };
  // 26 * 60 = 1560 ticks with a draw after each, enough for all five layers to be shown, captured
  // and hidden again. Fewer ticks could leave the last layers without a file.
  play(26 * 60);
  ASSERT_TRUE(scene.loaded());
  for (const char* layer : {"Sea", "Buoy", "Ship", "Skybox", "LensFlare"}) {
    // The layer's name is the last part of the file name, as in Screenshot_Layer_Sea.png.
    const std::filesystem::path file = folder / (std::string("Screenshot_Layer_") + layer + ".png");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
  EXPECT_FALSE(scene["Ship"].activeSelf()) << "each layer goes again once captured";

  auto& capture = *scene["Capture"].GetComponent<QLScreenCapture>();
  using Method = QLScreenCapture::CaptureMethod;
  // Three ways of capturing, each in a waiting and a non-waiting form. A new CaptureMethod has to
  // be added here to be tested, as the list is written by hand.
  const Method methods[] = {Method::AppCapture_Asynch,  Method::AppCapture_Synch,
                            Method::ReadPixels_Asynch,  Method::ReadPixels_Synch,
                            Method::RenderToTex_Asynch, Method::RenderToTex_Synch};
  // All six requests are made in a row with no tick between them. Each file is named after its
  // method, as in ReadPixels_Synch.png, so none overwrites another.
  for (const Method method : methods)
    capture.SaveScreenshot(method,
                           (folder / (std::string(engine::EnumName(method)) + ".png")).string());
  const std::shared_ptr<engine::Texture> now = capture.GetScreenshot(Method::AppCapture_Synch);
  ASSERT_NE(now, nullptr) << "the pixels come at once, with no file in between";
  EXPECT_GT(now->width(), 0);
  // Three more drawn ticks let the captures that do not finish at once write their files before
  // these are looked for.
  play(3);
  for (const Method method : methods) {
    const std::filesystem::path file = folder / (std::string(engine::EnumName(method)) + ".png");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
}

// Keeps what the analytics test buttons report.
class RecordingAnalytics : public IQLAnalytics {
 public:
  // The reports in the order they came in. The test compares the whole list, so a missing, doubled
  // or swapped report shows up.
  std::vector<std::string> calls;
  engine::Task<bool> Init(std::any) override { co_return true; }
  // Reads as initialized even if Init has not run, so code that checks the state can use it at
  // once.
  DependencyState State() const override { return DependencyState::Initialized; }
  void ReportPlayThroughStarted() override {}
  void ReportGameCompleted() override {}
  void ReportPlayerSettingsUsed() override {}
  void ReportTime(const std::string&, float) override {}
  // The time itself is not kept, just whether it lies from 60 to 120. A time of 75 gives
  // "completed testLevelId Test Level true", and 150 gives the same with false at the end, so the
  // expected text stays fixed while the time may vary.
  void ReportLevelCompleted(const std::string& id, const std::string& name, float time) override {
    calls.push_back(fmt::format("completed {} {} {}", id, name, time >= 60 && time <= 120));
  }
  // The same form as for a completed level, but a failed one may be as short as 10.
  void ReportLevelFailed(const std::string& id, const std::string& name, float time) override {
    calls.push_back(fmt::format("failed {} {} {}", id, name, time >= 10 && time <= 120));
  }
  void ReportAchievement(const std::string& id) override { calls.push_back("achievement " + id); }
  // The first word is whether the ad was shown, the second whether the time lies from 0 to 30. A
  // failed ad with a time of 12 reads "ad false true".
  void ReportAdActivity(bool shown, float time) override {
    calls.push_back(fmt::format("ad {} {}", shown, time >= 0 && time <= 30));
  }
};

TEST(WorkshopScenes, TheDevToolsServicePanelsSendTestEventsAndWaitForTheGameService) {
  auto services = DependencyLocator::Entries();
  auto analytics = std::make_shared<RecordingAnalytics>();
  // Put in place before the scene is built, so the panel gets this recorder whether it looks the
  // service up at its start or at a click.
  DependencyLocator::Register<IQLAnalytics>(analytics);
  {
    // The log and the scene live in this block, so both are gone before the shared service entries
    // are put back.
    LogLines log;
    engine::TestScene scene(Workshop("DevToolsServicePanels.yaml"));
    scene.RunTicks(3);
    ASSERT_TRUE(scene.loaded());
    for (const char* button :
         {"AdFailed", "AdShown", "LevelCompleted", "LevelFailed", "Achievement"})
      scene[std::string("UI/Analytics/") + button].Send("OnClick");
    // The order is that of the clicks above, with one entry for each button.
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{
                  "ad false true", "ad true true", "completed testLevelId Test Level true",
                  "failed testLevelId Test Level true", "achievement Test Achievement"}));

    // Nothing has started the game service here, as the loader would: the panel waits.
    const engine::DevGui& gui = engine::DevGui::Get();
    EXPECT_TRUE(gui.Shows("Is Ready: False"));
    EXPECT_TRUE(gui.Shows("Social Token: False"));
    // Three ticks have run, and the panel writes its line in each of them.
    EXPECT_GE(log.Count("Waiting For Social"), 3) << "once a frame";
    ISocialService& social = *DependencyLocator::Get<ISocialService>();
    engine::Task<bool> started = social.Init({});
    EXPECT_TRUE(scene.Eventually(
        2, [&] { return scene["SocialPanel"].GetComponent<QLSocialTestUI>()->_isReady; }));
    // The flag may turn during a tick whose text is already drawn, so one more tick gives the
    // panel time to show the new state.
    scene.RunTicks(1);
    EXPECT_TRUE(gui.Shows("Is Ready: True"));
  }
  DependencyLocator::RestoreEntries(std::move(services));
}

TEST(WorkshopScenes, TheDevToolsPlayerBenchListsTheVehiclesAndLogsTheLoadersEvents) {
  LogLines log;
  // Announced before the scene is built, because the probe logs this error while the scene plays
  // its first second.
  engine::ExpectErrorLog("Vehicle Not found, no vehicle selected");
  engine::TestScene scene(Workshop("DevToolsPlayerBench.yaml"));
  scene.RunSeconds(1);
  ASSERT_TRUE(scene.loaded());
  const auto& player = *scene["Probes"].GetComponent<PlayerUnitTest>();
  EXPECT_EQ(player.playerVehicles, std::vector<std::string>{"PlayerVehicle"});
  // Compares addresses, so the current vehicle has to be the very object under Player and not just
  // one with the same name.
  EXPECT_EQ(scene["Player"].GetComponent<PlayerScript>()->currentVehicle.TryGet(),
            &scene["Player/PlayerVehicle"])
      << "there is no vehicle F-18_Model, so the one there is stays";
  const auto& vehicles = *scene["Probes"].GetComponent<PlayerVehicleUnitTest>();
  EXPECT_EQ(vehicles.numberOfPlayerVehicles, 1);
  EXPECT_EQ(vehicles.listOfPlayerVehicles, std::vector<std::string>{"PlayerVehicle"});

  const auto& loading = *scene["Probes"].GetComponent<LevelLoaderUnitTest>();
  EXPECT_TRUE(scene.Eventually(3, [&] { return loading.counter == 1; }));
  EXPECT_NE(scene.world().FindScene("workshop/CoreBundles"), nullptr);
  // Exactly one of each line: a probe that listened twice to the loader's events would log two,
  // and one that did not listen at all would log none.
  EXPECT_EQ(log.Count("Loading started Event received"), 1);
  EXPECT_EQ(log.Count("Level loader unit test has received the OnLoadingCompleted event"), 1);
}

// The bench hangs below the mission manager and is not active until the mission reaches it, so a
// test has to wait for that before it uses the components there.
constexpr const char* kBench = "LevelSystems/MissionManager/Bench";
constexpr const char* kBoost = "LevelSystems/MissionManager/Bench/UI/Boost";

TEST(WorkshopScenes, TheDevToolsTestLevelComesUpOnItsOwnAndRunsItsTestComponents) {
  // Created before the level, so it also catches what is logged while the level loads.
  LogLines log;
  WorkshopLevel level("DevToolsTestLevel.yaml");
  engine::TestScene& scene = level.scene;
  ASSERT_TRUE(level.Up());
  EXPECT_TRUE(scene.Eventually(10, [&] { return scene.Find("OpenedOnItsOwn") == nullptr; }))
      << "the loader of a level opened on its own removes itself once the level has started";

  ASSERT_TRUE(scene.Eventually(5, [&] { return scene[kBench].active(); }))
      << "the mission reaches the bench";
  scene.RunTicks(1);  // where its components start
  EXPECT_TRUE(scene["DesktopSign"].activeSelf());
  EXPECT_FALSE(scene["PhoneSign"].activeSelf());
  EXPECT_EQ(log.Count("GamePadBootStrapSpeedBoostButton is in build"), 1);

  const auto& probes = *scene[kBench].GetComponent<GameSystemsUnitTest>();
  EXPECT_FALSE(probes.InputDeviceList.empty());
  EXPECT_GE(scene[kBench].GetComponent<PlayerVehicleUnitTest>()->numberOfPlayerVehicles, 1);

  // Space sinks the practice float at once, and a new one comes a second later.
  engine::Ref<engine::SceneObject> target = scene[kBench].GetComponent<ApplyDamage>()->target;
  ASSERT_TRUE(target);
  EXPECT_NEAR(glm::distance(target->position(), glm::vec3(0, 0, 120)), 0, 1e-3f);
  PushKey(SDLK_SPACE, true);
  level.pump.Pump();
  scene.RunTicks(2);
  PushKey(SDLK_SPACE, false);
  level.pump.Pump();
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return !target || !target->active(); }));
  // The target is read afresh on each try, because the component replaces it. It has to be active
  // and a different object from the first float, or the old one would pass for its successor.
  // After the wait of up to 0.5 above, 1.5 leaves room for the one-second delay.
  EXPECT_TRUE(scene.Eventually(1.5f, [&] {
    const engine::SceneObject* next = scene[kBench].GetComponent<ApplyDamage>()->target.TryGet();
    return next && next != target.TryGet() && next->active();
  }));

  // F1 fires the first gun while it is held.
  engine::SceneObject& projectiles = scene["LevelObjects/Projectiles"];
  // Adds up the active flags of the children, so five rounds of which two are in flight give 2.
  // Rounds that are switched off do not count.
  auto rounds = [&] {
    int active = 0;
    for (const engine::SceneObject* round : projectiles.children()) active += round->active();
    return active;
  };
  // Nothing may be in flight before the key goes down. Otherwise the check after it could pass on
  // rounds that F1 did not fire.
  EXPECT_EQ(rounds(), 0);
  PushKey(SDLK_F1, true);
  level.pump.Pump();
  scene.RunSeconds(0.5f);
  EXPECT_GT(rounds(), 0);
  PushKey(SDLK_F1, false);
  level.pump.Pump();
  scene.RunTicks(1);
  // Enabled again once the game systems are up, it takes the helicopter at once.
  auto& keys = *scene[kBench].GetComponent<KeyboardFireButtonsEditorOnly>();
  keys.SetEnabled(false);
  // Cleared while the component is off, so just the enabling that follows can fill it in again. No
  // tick runs before the check, which means it has to happen inside SetEnabled.
  keys._playerVehicle = {};
  keys.SetEnabled(true);
  EXPECT_EQ(keys._playerVehicle.TryGet(), PlayerScript::CurrentPlayerVehicle());
  // Needed next to the comparison above, which would also hold if both sides were null.
  EXPECT_NE(keys._playerVehicle.TryGet(), nullptr);

  // The right mouse button is "Fire2": it holds the boost while it is down.
  const auto& boost = *scene[kBoost].GetComponent<SpeedBoostButton>();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&press);
  level.pump.Pump();
  scene.RunTicks(2);
  EXPECT_TRUE(boost.isPressed);
  EXPECT_TRUE(scene[kBoost].GetComponent<GamePadBootStrapSpeedBoostButton>()->hasBeenUsed);
  // A copy of the press with another type, so it names the same button. A release of a different
  // button would leave the boost held.
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&release);
  level.pump.Pump();
  // A gun button's press reads held for a few ticks however short, so that a tap fires.
  scene.RunTicks(5);
  EXPECT_FALSE(boost.isPressed);

  // A developer build's HUD names the level's scene and its time, and can complete it.
  if (!QLConfig::DevelopmentBuild) return;
  engine::SceneObject* name = scene.world().Find("LevelName");
  engine::SceneObject* time = scene.world().Find("LevelTime");
  engine::SceneObject* complete = scene.world().Find("CompleteLevel");
  ASSERT_TRUE(name && time && complete) << "the in-game screen is up";
  EXPECT_EQ(name->GetComponent<engine::UILabel>()->text(),
            GameSystems::GameManager()->nameOfCurrentLevelSceneFile);
  // Two empty names would be equal too, so the label also has to contain something.
  EXPECT_FALSE(name->GetComponent<engine::UILabel>()->text().empty());
  // The label shows whole numbers. A play time of 12.6 reads "13".
  EXPECT_EQ(time->GetComponent<engine::UILabel>()->text(),
            fmt::format("{}", engine::RoundToInt(LevelSystems::LevelStats()->levelPlayTime)));
  // The level need not complete within the click itself. The state is watched for a while, as the
  // change may take several ticks.
  complete->Send("OnClick");
  EXPECT_TRUE(scene.Eventually(
      10, [] { return LevelSystems::LevelManager()->levelState == LevelState::Completed; }));
}

}  // namespace
}  // namespace game
