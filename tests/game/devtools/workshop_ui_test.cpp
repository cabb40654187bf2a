// Plays the interface's workshop scenes as they are written in the content folder and checks that
// every component there did its job: a label resized, a widget moved, a text shown.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/tweener.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/input/input.h"
#include "engine/math/rounding.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/asset.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_button_message.h"
#include "engine/widgets/ui_center_on_child.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_popup_list.h"
#include "engine/widgets/ui_progress_bar.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "engine/widgets/widget.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/language.h"
#include "game/frontend/controls/select_control_scheme_button.h"
#include "game/level/flow/level_manager.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/objectives/kinds/protect_cargo_objective_target.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/input_device_manager.h"
#include "game/player/firing/auto_fire.h"
#include "game/player/flight/ql_vehicle_controller.h"
#include "game/player/player_script.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/player/weapons/weapon_base_class.h"
#include "game/progress/scoring/scoring_multiplier_system.h"
#include "game/progress/scoring_system.h"
#include "game/ui/buttons/upgrade_button.h"
#include "game/ui/cargo/cargo_hud_mission.h"
#include "game/ui/gui/gui_panel_attachment_properties.h"
#include "game/ui/hud/destroyed_pooled_on_recieving_input.h"
#include "game/ui/hud/health_bar_script.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/hud/screen_space_target_lock_trigger.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/indicators/cargo_lift_event_indicator.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/indicators/indicator_properties.h"
#include "game/ui/indicators/off_screen_indicator.h"
#include "game/ui/indicators/off_screen_indicator_manager.h"
#include "game/ui/input/ui_event_bridge.h"
#include "game/ui/labels/on_laguage_changed_redraw.h"
#include "game/ui/results/objective_header_widget_display_settings.h"
#include "game/ui/screen_manager.h"
#include "game/ui/texts/display_audio_subtitles.h"
#include "game/ui/texts/ingame_text.h"
#include "game/ui/texts/instantiate_ingame_text_base.h"
#include "game/world/camera/follow_camera_script.h"
#include "workshop_scene.h"

namespace game {
namespace {

// The game's sounds, played to no device.
struct SilentAudio {
  // Binds the audio to the scene's world, so the scene has to be built first and outlive this
  // object.
  explicit SilentAudio(engine::TestScene& scene)
      : audio(scene.world(), engine::Audio::Output::None) {
    // The loaded table is dereferenced at once, so the asset has to exist under this name. Without
    // the items, a sound asked for by name, such as the dispatcher's line in the indicator test,
    // could not be found.
    audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items"));
  }
  // Open to the tests, which ask it what is muted and play voices through it.
  engine::Audio audio;
};

// A bench that brings the main scene in, with its sounds played to no device and keys read.
struct RunningBench {
  // Builds everything but runs no tick. Nothing has been waited for until Up() is called, so a
  // test calls that first and stops if it returns false.
  explicit RunningBench(const char* name)
      : scene(Workshop(name)), sound(scene), keys(scene.world()) {}
  // Runs until the game's systems are up and the bench has had half a second to settle.
  bool Up() {
    // If the systems never come up, the half second is skipped and false is returned; the tests
    // assert on it, because the manager lookups after it need the systems ready.
    if (!scene.Eventually(10, [] { return GameSystems::isReady; })) return false;
    scene.RunSeconds(0.5f);
    return scene.loaded();
  }

  // Declaration order matters here: members are built from top to bottom, and both the sound and
  // the keys take the scene's world. They are destroyed in reverse, so both are gone before the
  // world is.
  engine::TestScene scene;
  SilentAudio sound;
  engine::Input keys;
};

// Keys pressed and text typed as the platform reports them.
void Key(engine::Input& input, SDL_Keycode key, bool down) {
  // Zeroed first, so that the modifiers, the repeat flag and the scancode do not hold stray
  // values; just the type and the key code are filled in. The event is queued, not handled here,
  // so a caller has to run the scene before it looks for an effect.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  input.Queue(e);
}
// SDL reports typed characters as text events, apart from key presses, so no key codes are needed
// for the letters.
void Type(engine::Input& input, const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds a small fixed array: a text that does not fit is cut short and still ends in a
  // zero. Long strings have to be sent in several calls.
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
  input.Queue(e);
}

// The path goes into the failure message, since many lookups share this one check and the line
// number alone would not tell which object lacked its component.
template <class T>
T& Get(engine::TestScene& scene, const char* path) {
  T* component = scene[path].GetComponent<T>();
  EXPECT_NE(component, nullptr) << path;
  return *component;
}

// The centre of a widget in the world.
glm::vec3 Middle(engine::Widget& widget) {
  // The mean of the corners is the middle of the rectangle whichever point of it the widget is
  // positioned by, and the corners already carry the scale and offset of its parents. Comparing
  // plain positions would mix up pivots.
  const auto corners = widget.worldCorners();
  glm::vec3 sum(0);
  for (const glm::vec3& corner : corners) sum += corner;
  return sum / static_cast<float>(corners.size());
}

// The first half reads a layout that has settled by itself; the second half disturbs it, by
// resizing a label and by scrolling a strip, and checks the reaction. Expected sizes are worked
// out from the window and the screen manager's factors, so the test holds at other resolutions.
TEST(WorkshopScenes, TheLayoutBenchSizesScalesFitsAndCentresItsWidgets) {
  engine::TestScene scene(Workshop("WidgetsLayout.yaml"));
  scene.RunSeconds(0.5f);
  ASSERT_TRUE(scene.loaded());
  const glm::ivec2 window = engine::Device::windowSize();
  const ScreenManager& screens = *ScreenManager::instance;

  const engine::UIRoot& root = Get<engine::UIRoot>(scene, "Bench");
  EXPECT_EQ(root.height, window.y) << "the root is one unit a pixel";

  // On a desktop the safe area is the whole window.
  const engine::Widget& safe = Get<engine::Widget>(scene, "Bench/SafeFrame");
  EXPECT_EQ(safe.height, root.height);
  // The width is the root's height times the window's shape. For a 1280 by 720 window that is 720
  // * 1280 / 720 = 1280; rounding and the tolerance of one unit absorb the float division.
  EXPECT_NEAR(safe.width, std::round(root.height * float(window.x) / float(window.y)), 1);

  // With a global font factor of 1 this comes to 60, with 1.1 to 66. The size is a whole number,
  // so the product is rounded to the nearest one before comparing.
  EXPECT_EQ(Get<engine::UILabel>(scene, "Bench/Heading").fontSize(),
            std::lround(40 * 1.5f * screens.globalUIFontScaleFactor));
  const float element = screens.globalUIElementScaleFactor;
  // A factor within a hundredth of 1 counts as no scaling, and then the icon keeps a scale of 1
  // and not 2. At 1.2 it is scaled to 2.4, at exactly 1 it stays at 1.
  const bool elementScaled = element <= 0.99f || element >= 1.01f;
  EXPECT_FLOAT_EQ(scene["Bench/Icon"].localScale().x, elementScaled ? 2 * element : 1);
  EXPECT_FLOAT_EQ(scene["Bench/Stick"].localScale().x,
                  1.25f * screens.onScreenControllerScaleFactor);

  // The plates, twice as wide as their frame, are halved and centred on it.
  EXPECT_FLOAT_EQ(scene["Bench/Frame/Plates"].localScale().x, 0.5f);
  // The centres are taken in world space, after the scale of one half has been applied, so this
  // catches a row that was shrunk but not moved back to the middle. Depth is not compared.
  const glm::vec3 plates = Middle(Get<engine::Widget>(scene, "Bench/Frame/Plates/B"));
  const glm::vec3 frame = Middle(Get<engine::Widget>(scene, "Bench/Frame"));
  EXPECT_NEAR(plates.x, frame.x, 1e-3f);
  EXPECT_NEAR(plates.y, frame.y, 1e-3f);

  // A width of 500 around a centre of 0 puts the zone's edges at -250 and 250. Checking the size
  // alone would miss a zone of the right width that sits to one side.
  const engine::UiCollider& zone = Get<engine::UiCollider>(scene, "Bench/Buttons");
  EXPECT_NEAR(zone.size.x, 500, 0.01f) << "from the left button's edge to the right one's";
  EXPECT_NEAR(zone.size.y, 60, 0.01f);
  EXPECT_NEAR(zone.center.x, 0, 0.01f);

  EXPECT_FLOAT_EQ(Get<engine::UITexture>(scene, "Bench/Picture").alpha(), 0.6f);
  engine::Tweener& pulse = Get<engine::Tweener>(scene, "Bench/Counter");
  // The first pulse has to be over before the label changes. Otherwise a low factor later on could
  // be the old pulse still running and not a new one.
  EXPECT_FLOAT_EQ(pulse.factor(), 1);
  Get<engine::UILabel>(scene, "Bench/Counter").SetSize(160, 50);  // a wider number
  scene.RunTicks(3);
  EXPECT_LT(pulse.factor(), 0.5f) << "pulses again from the start";

  Get<engine::UICenterOnChild>(scene, "Bench/Strip").CenterOn(scene["Bench/Strip/Cards/Card2"]);
  // Time for the strip to come to rest before the card is measured.
  scene.RunSeconds(2);
  // The panel moves one way and its window the other, so the window stays where it was.
  const float middle =
      scene["Bench/Strip"].position().x + Get<engine::UIPanel>(scene, "Bench/Strip").clipOffset.x;
  EXPECT_NEAR(Middle(Get<engine::Widget>(scene, "Bench/Strip/Cards/Card2")).x, middle, 0.01f);
}

// The texts are first checked as the scene starts, then the heading is changed and its followers
// are read again, each after the delay it is allowed.
TEST(WorkshopScenes, TheLabelBenchCopiesTextsFadesPlatesAndDrawsButtonTags) {
  engine::TestScene scene(Workshop("WidgetsLabels.yaml"));
  scene.RunSeconds(0.2f);
  ASSERT_TRUE(scene.loaded());
  auto text = [&](const char* path) { return Get<engine::UILabel>(scene, path).text(); };
  EXPECT_EQ(text("Bench/Shadow"), "ESCORT THE CONVOY");
  EXPECT_EQ(Get<engine::UILabel>(scene, "Bench/Shadow").color,
            Get<engine::UILabel>(scene, "Bench/Heading").color);
  EXPECT_EQ(text("Bench/Services"), "GAME SERVICES");

  // The tag makes room for a button picture drawn over the gap.
  EXPECT_EQ(text("Bench/Hint").find("#A"), std::string::npos);
  // Find gives a pointer that can be null, so a picture that was never made fails the assertion
  // below.
  const engine::SceneObject* button = scene.Find("Bench/Hint/Character Sprite");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->active());
  EXPECT_EQ(button->GetComponent<engine::UISprite>()->sprite, "ControllerButtons_A_Button");

  Get<engine::UILabel>(scene, "Bench/Heading").SetText("FOLLOW THE LEAD");
  scene.RunTicks(1);
  EXPECT_EQ(text("Bench/Shadow"), "FOLLOW THE LEAD") << "the same frame";
  // Shadow had to follow within a single tick, while Echo may lag by up to a second. The extra
  // tenth keeps this check clear of the boundary.
  scene.RunSeconds(1.1f);
  EXPECT_EQ(text("Bench/Echo"), "FOLLOW THE LEAD") << "within a second";

  engine::UISprite& plate = Get<engine::UISprite>(scene, "Bench/Caption/Plate");
  EXPECT_NEAR(plate.alpha(), 0.75f, 0.02f) << "faded in to its own alpha";
  // A lone space, not an empty string: text that shows nothing has to count as no text. The plate
  // must then be at exactly 0 after one tick, so unlike its appearance its going is not a fade.
  Get<engine::UILabel>(scene, "Bench/Caption").SetText(" ");
  scene.RunTicks(1);
  EXPECT_EQ(plate.alpha(), 0) << "gone with its text";

  EXPECT_GT(Get<engine::Widget>(scene, "Bench/Focus").alpha(), 0.95f);
}

TEST(WorkshopScenes, TheHudAnchorBenchPinsFloatsAndHangsItsPiecesOnTheWorld) {
  // Declared before the scene, so that it is already there when the scene starts to log; its count
  // is read at the very end.
  LogLines log;
  engine::TestScene scene(Workshop("HudAnchors.yaml"));
  scene.RunSeconds(0.6f);
  ASSERT_TRUE(scene.loaded());
  const engine::Camera& camera = Get<engine::Camera>(scene, "Rig/Camera");
  const char* hud = "GUI/UIRoot/ScreenManager/Ingame/Hud";
  // Joins a short path to the HUD's own, so the checks below name just the piece they look at.
  auto at = [&](const char* path) -> engine::SceneObject& {
    return scene[fmt::format("{}/{}", hud, path)];
  };

  // The score floats over the buoy in GUI units and is gone a second after its fade.
  engine::SceneObject& points = scene["GUI/UIRoot/ScreenManager/Ingame/Hud/XYScreenSpace/Points"];
  // The viewport point is a fraction of the view, and multiplying by the size in GUI units turns
  // it into a place on the HUD. A buoy in the middle of a view 1280 by 720 units large gives (640,
  // 360). The depth is dropped by the narrowing to two components.
  const glm::vec2 buoy = glm::vec2(camera.WorldToViewportPoint(scene["Buoy"].position())) *
                         ScreenManager::instance->VisibleUIRectResolution();
  EXPECT_NEAR(points.localPosition().x, buoy.x, 0.5f);
  EXPECT_NEAR(points.localPosition().y, buoy.y, 0.5f);
  EXPECT_EQ(points.GetComponent<engine::UILabel>()->text(), "250");

  // The lamp's marker follows the lighthouse in GUI units while the rig moves.
  scene["Rig"].SetPosition({20, 60, -180});
  // The marker is placed during a tick, so one has to pass after the rig moves. The expected place
  // is computed afterwards, from the camera where it now stands.
  scene.RunTicks(1);
  // This marker is measured against the full GUI resolution, the score above against the visible
  // rectangle. The two sizes are not interchangeable when they differ.
  const glm::vec2 lamp = glm::vec2(camera.WorldToViewportPoint(scene["Lighthouse"].position())) *
                         ScreenManager::instance->guiResolution();
  EXPECT_NEAR(at("XYScreenSpace/Lamp").localPosition().x, lamp.x, 0.5f);
  EXPECT_NEAR(at("XYScreenSpace/Lamp").localPosition().y, lamp.y, 0.5f);

  // Turns the up axis by the caption's world rotation. If it still points straight up, the caption
  // has cancelled the turn of the dial it hangs under.
  const glm::vec3 upright = at("Dial/Caption").rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(upright.x, 0, 1e-4f) << "the dial turns, its caption does not";
  EXPECT_NEAR(upright.y, 1, 1e-4f);

  EXPECT_NEAR(at("Tag").localPosition().x, 400, 1e-3f);
  EXPECT_NEAR(at("Tag").localPosition().y, 230, 1e-3f) << "hangs below the target";
  // A quarter turn applied twice makes a half turn: down (0, -1) becomes (1, 0) and then (0, 1),
  // which is up. The tag therefore moves from 70 below the height of 300 to 70 above it, from 230
  // to 370, and x stays at 400. A single turn would have moved it sideways.
  at("Target").SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  scene.RunTicks(1);
  // The down axis goes through the target's turn twice: once in the world, once in its own.
  EXPECT_NEAR(at("Tag").localPosition().x, 400, 1e-3f);
  EXPECT_NEAR(at("Tag").localPosition().y, 370, 1e-3f);

  HealthBarScript& hull = Get<HealthBarScript>(scene, "GUI/UIRoot/ScreenManager/Ingame/Hud/Hull");
  hull.IncreaseHealth(20);
  EXPECT_EQ(hull.currentHealthPoints, 100) << "capped at the maximum";
  // There is a cap at the top but no floor at the bottom: 100 - 120 leaves -20. Code that reads
  // the points has to expect values below zero.
  hull.DecreaseHealth(120);
  EXPECT_EQ(hull.currentHealthPoints, -20);

  scene.RunSeconds(2.3f);
  EXPECT_EQ(scene.Find("GUI/UIRoot/ScreenManager/Ingame/Hud/XYScreenSpace/Points"), nullptr);
  // The hull stays below zero through all of the 2.3 seconds just run, so a count of one shows
  // that the line is written on the crossing and not repeated every tick.
  EXPECT_EQ(log.Count("HealthBar reached zero"), 1);
}

// Reads the lines as they stand at the start, writes a score into the running game to see them
// follow, and last presses the two buttons, which load a level and return to the menu.
TEST(WorkshopScenes, TheResultBenchFillsItsLinesFromTheGameAndItsButtonsPlayOrLeave) {
  engine::TestScene scene(Workshop("ScreensResults.yaml"));
  // Created before the first tick is run, so the main scene comes up with its sounds in place.
  SilentAudio audio(scene);
  ASSERT_TRUE(scene.Eventually(10, [] { return GameSystems::isReady; }));
  scene.RunSeconds(0.5f);
  ASSERT_TRUE(scene.loaded());
  // The joined string is a temporary that lasts until the end of the full expression, so its
  // c_str() stays valid through the lookup.
  auto text = [&](const char* path) {
    return Get<engine::UILabel>(scene, (std::string("Results/Panel/") + path).c_str()).text();
  };
  // Looked up after the systems report ready. The same reference is used again after a level has
  // been loaded, so the manager has to outlast a change of level.
  GameManager& game = *GameSystems::GameManager();
  ScoringSystem& scoring = *GameSystems::ScoringSystem();
  // The space at the end is part of the expected text.
  EXPECT_EQ(text("Mission"), "MISSION 1 ") << "the flight school is the first";
  EXPECT_FALSE(scene["Results/Panel/StarsRow/Stars"].activeSelf()) << "no stars for the school";
  EXPECT_EQ(Get<ObjectiveHeaderWidgetDisplaySettings>(scene, "Results/Panel/Header").HeaderText(),
            "OBJECTIVE");

  // The record is written directly and no event is raised, so the lines have to pick the numbers
  // up by themselves within the one tick run below.
  scoring.currentLevelScoreRecord.numberOfKills = 7;
  scoring.currentLevelScoreRecord.credits = 3;
  scoring.currentLevelScoreRecord.Bonus = 3 * scoring.BonusMultiplier();
  scene.RunTicks(1);
  EXPECT_EQ(text("Kills"), "7");
  // The line spells out the sum: with a multiplier of 10 it reads "10 x 3 = 30".
  EXPECT_EQ(text("Bonus"),
            fmt::format("{} x 3 = {}", scoring.BonusMultiplier(), 3 * scoring.BonusMultiplier()));

  // Playing again loads the flight school; the screen shown over it then names its briefing.
  scene["Results/Panel/Again"].Send("OnClick");
  // The game's state alone is not enough: the level's own systems have to be ready too, because
  // the level manager is read for its mission text further down.
  ASSERT_TRUE(scene.Eventually(30, [&] {
    return game.gameState == GameManager::GameState::LevelLoaded && LevelSystems::isReady;
  }));
  // The briefing is filled in as the panel is shown. It was already showing when the level loaded,
  // so it is hidden and shown again to make it read the new text.
  scene["Results/Panel"].SetActive(false);
  scene["Results/Panel"].SetActive(true);
  EXPECT_EQ(text("Briefing"), LevelSystems::LevelManager()->missionText);
  EXPECT_NE(text("Briefing"), "-");

  scene["Results/Panel/Back"].Send("OnClick");
  EXPECT_TRUE(
      scene.Eventually(5, [&] { return game.gameState == GameManager::GameState::MainMenu; }));
}

// One long run through a real level, and the order counts: the level must be in play before there
// is a vehicle to fire with, and the player must have control before the camera can be switched.
TEST(WorkshopScenes, TheHudButtonBenchStartsALevelAndWorksTheHelicopterFromItsButtons) {
  RunningBench bench("HudButtons.yaml");
  engine::TestScene& scene = bench.scene;
  ASSERT_TRUE(bench.Up());
  auto at = [&](const char* path) -> engine::SceneObject& {
    return scene[std::string("Buttons/Panel/") + path];
  };
  auto text = [&](const char* path) { return at(path).GetComponent<engine::UILabel>()->text(); };
  GameManager& game = *GameSystems::GameManager();
  ScoringSystem& scoring = *GameSystems::ScoringSystem();

  at("Start").Send("OnClick");
  ASSERT_TRUE(scene.Eventually(30, [&] {
    return game.gameState == GameManager::GameState::LevelLoaded && LevelSystems::isReady;
  }));
  // Sent once the level systems are ready, since both the start of play and the wait below go
  // through the level manager.
  at("Ready").Send("OnClick");
  ASSERT_TRUE(scene.Eventually(
      5, [] { return LevelSystems::LevelManager()->levelState == LevelState::Ingame; }));
  scene.RunSeconds(3);
  // Three seconds off a minute and a half leave 1:27. The clock shows whole seconds, so a few
  // ticks more or less can already show 1:26, and both are accepted.
  const std::string countdown = text("Countdown");
  EXPECT_TRUE(countdown == "1:27" || countdown == "1:26") << countdown;

  // The HUD's meter under the score shows what is left of a raised multiplier's cool-down.
  engine::SceneObject* meter = scene.world().Find("MultiplierMeter");
  ASSERT_NE(meter, nullptr);
  engine::UIProgressBar& bar = *meter->GetComponent<engine::UIProgressBar>();
  EXPECT_EQ(bar.value(), 0) << "nothing to cool down at one";
  scoring.scoringMultiplierSystem->IncrementScoringMultiplier();
  scene.RunTicks(2);
  // Kept so that the later reading can be compared with it: the bar must have dropped after two
  // seconds without running out, which shows a gradual drain and not a switch.
  const float raised = bar.value();
  EXPECT_GT(raised, 0.9f);
  scene.RunSeconds(2);
  EXPECT_LT(bar.value(), raised);
  EXPECT_GT(bar.value(), 0);

  // The upgrade waits for enough credits and spends them.
  UpgradeButton& upgrade = Get<UpgradeButton>(scene, "Buttons/Panel/Upgrade");
  engine::UIButton& upgradeButton = Get<engine::UIButton>(scene, "Buttons/Panel/Upgrade");
  EXPECT_FALSE(upgradeButton.isEnabled);
  scoring.currentLevelScoreRecord.credits = 3;
  // Writing the credits tells nobody. The button goes by this event, so without it the button
  // would still be disabled at the next check, which comes with no tick between.
  ScoringSystem::OnPlayerCreditsUpdated.Raise(3);
  EXPECT_TRUE(upgradeButton.isEnabled);
  at("Upgrade").Send("OnClick");
  // The upgrade costs 2, so 3 - 2 = 1 credit remains. That is less than another upgrade costs,
  // which is why the button is disabled again.
  EXPECT_EQ(scoring.GetRemainingCredits(), 3 - upgrade.cost);
  EXPECT_FALSE(upgradeButton.isEnabled) << "one credit left";

  // The fire button pulls the first gun's trigger; the bridge tells whoever listens.
  PlayerVehicle& helicopter = *PlayerScript::CurrentPlayerVehicle();
  engine::SceneObject& vehicle = helicopter.object();
  // Asserted, not just expected, because the first weapon is taken by index right after.
  ASSERT_FALSE(helicopter.weapons.empty());
  WeaponBaseClass& gun = *helicopter.weapons[0];
  // Send takes effect before it returns, so the trigger is read straight after each press and
  // release with no tick run.
  at("Fire").Send("OnPress", true);
  EXPECT_TRUE(gun._isTriggerPressed);
  at("Fire").Send("OnPress", false);
  EXPECT_FALSE(gun._isTriggerPressed);
  std::vector<std::pair<int, bool>> bridged;
  UIEventBridge::FireButtonStatus.Add(
      [&](int weapon, bool down) { bridged.emplace_back(weapon, down); });
  at("FireBridge").Send("OnPress", true);
  at("FireBridge").Send("OnPress", false);
  // The press and the release must both arrive, in that order and once each, and both must carry
  // weapon number 0.
  EXPECT_EQ(bridged, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));

  // Compares addresses: the button has to be aimed at the very vehicle the player now has, which
  // exists only once the level is running.
  EXPECT_EQ(at("Autofire").GetComponent<engine::UIButtonMessage>()->target.TryGet(), &vehicle);
  AutoFire& autoFire = *vehicle.GetComponentInChildren<AutoFire>(true);
  // Switched off first, so that the click has something to change whichever way the level began.
  autoFire.SetEnabled(false);
  at("Autofire").Send("OnClick");
  EXPECT_TRUE(autoFire.enabled());

  FollowCameraScript* followed = scene.world().FindObjectOfType<FollowCameraScript>();
  ASSERT_NE(followed, nullptr);
  FollowCameraScript& follow = *followed;
  scene["ChaseCamera"].Send("ReadyRig");  // as a screen does when it takes the rig
  // The flight school asks how to fly and shows the card of the controls before it hands the
  // helicopter over: answer both.
  ASSERT_TRUE(scene.Eventually(60, [&] {
    // This condition acts as well as asks. It is evaluated again and again while the scene runs,
    // so it answers each question whenever it turns up, in any order, and needs none to be there
    // on the first pass. Cards are closed just when they say they can be.
    for (SelectControlSchemeButton* choice :
         scene.world().FindObjectsOfType<SelectControlSchemeButton>())
      choice->OnClick();
    for (DestroyedPooledOnRecievingInput* card :
         scene.world().FindObjectsOfType<DestroyedPooledOnRecievingInput>())
      if (card->isDestructible()) card->ExecuteDestroy();
    return helicopter.inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  }));
  // The index is compared before and after a full press and release. With two camera positions,
  // switching on both the press and the release would end where it began and fail the check.
  const int position = follow.currentPosIndex;
  at("CameraSwitch").Send("OnPress", true);
  at("CameraSwitch").Send("OnPress", false);
  EXPECT_NE(follow.currentPosIndex, position) << "one switch for the press and its release";
  const int switched = follow.currentPosIndex;
  // Repeated presses are spaced out by a little over a second here, after which a press has to
  // switch again on its own, before any release.
  scene.RunSeconds(1.1f);
  at("CameraSwitch").Send("OnPress", true);
  EXPECT_NE(follow.currentPosIndex, switched);

  // Showing the panel is what pauses the game, with no button pressed and no tick run. Hiding it
  // must undo both the still clock and the muting.
  at("PausePanel").SetActive(true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(bench.sound.audio.muted("SFX"));
  EXPECT_TRUE(bench.sound.audio.muted("Music"));
  at("PausePanel").SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(bench.sound.audio.muted("Music"));
}

TEST(WorkshopScenes, WithoutSoundTheHudButtonBenchsPausePanelLeavesTheGameRunning) {
  // Built from the plain scene and not from RunningBench, because that one brings an audio object
  // with it and this test is about having none.
  engine::TestScene scene(Workshop("HudButtons.yaml"));
  ASSERT_TRUE(scene.Eventually(10, [] { return GameSystems::isReady; }));
  scene.RunSeconds(0.5f);
  scene["Buttons/Panel/PausePanel"].SetActive(true);  // an error log would fail the test
  EXPECT_EQ(engine::Time::timeScale(), 1) << "nothing to mute, so nothing is stilled";
  scene["Buttons/Panel/PausePanel"].SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Everything here is driven by queued events, so each key is followed by ticks in which it can be
// read. Every key is released again before the next one, or the two would overlap.
TEST(WorkshopScenes, TheInputBenchWalksSwitchesScrollsTypesAndChoosesWithKeys) {
  engine::TestScene scene(Workshop("WidgetsInput.yaml"));
  engine::Input keys(scene.world());
  scene.RunSeconds(0.5f);  // past the first item's cool-down
  ASSERT_TRUE(scene.loaded());
  const auto& events = engine::UiEventSystem::Get();
  EXPECT_EQ(events.selected(), &scene["Menu/Play"]);

  // A push down walks one item and scrolls the briefing; a push sideways switches the sound.
  const float scrolled = scene["Menu/Briefing"].localPosition().y;
  // Held for 0.2 seconds, long enough for the briefing to scroll, and yet the selection may move
  // by a single item. The scroll is checked for having moved, not for its direction.
  Key(keys, SDLK_DOWN, true);
  scene.RunSeconds(0.2f);
  Key(keys, SDLK_DOWN, false);
  scene.RunTicks(2);
  EXPECT_EQ(events.selected(), &scene["Menu/Options"]);
  EXPECT_NE(scene["Menu/Briefing"].localPosition().y, scrolled);
  EXPECT_TRUE(scene["Menu/Music"].activeSelf());
  Key(keys, SDLK_RIGHT, true);
  scene.RunTicks(3);
  Key(keys, SDLK_RIGHT, false);
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Menu/Music"].activeSelf());
  EXPECT_EQ(events.selected(), &scene["Menu/Options"]) << "a push sideways is no move";

  ASSERT_NE(scene.Find("Menu/Fancy/Pressed"), nullptr);
  EXPECT_TRUE(scene["Menu/Fancy/Normal"].activeSelf());
  // The state is set directly, without a pointer over the button, so this checks just the swap of
  // pictures that follows from the state one tick later.
  Get<engine::UIButton>(scene, "Menu/Fancy").SetState(engine::ButtonState::Hover);
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Menu/Fancy/Normal"].activeSelf());
  EXPECT_TRUE(scene["Menu/Fancy/Hover"].activeSelf());

  // A call sign typed in and entered heads the briefing.
  scene["Menu/CallSign"].Send("OnClick");
  // Empties the field, since the text typed next has to match exactly. Down and up each get a tick
  // of their own, so that five separate presses are seen and not one long one.
  for (int i = 0; i < 5; ++i) {
    Key(keys, SDLK_BACKSPACE, true);
    scene.RunTicks(1);
    Key(keys, SDLK_BACKSPACE, false);
    scene.RunTicks(1);
  }
  Type(keys, "VANTORR");
  scene.RunTicks(1);
  EXPECT_EQ(Get<engine::UILabel>(scene, "Menu/CallSign/Text").text(), "VANTORR");
  // While the field is being edited the heading keeps its old text. The second click below is what
  // enters the name, and it takes effect at once.
  EXPECT_EQ(Get<engine::UILabel>(scene, "Menu/Briefing/Heading").text(), "PILOT");
  scene["Menu/CallSign"].Send("OnClick");
  EXPECT_EQ(Get<engine::UILabel>(scene, "Menu/Briefing/Heading").text(), "VANTORR");

  engine::UIPopupList& quality = Get<engine::UIPopupList>(scene, "Menu/Quality");
  // The list's order doubles as the quality level, so both need the same length. The first item
  // must give level 0 and the last its own index, which with six names would be 5.
  ASSERT_EQ(quality.items.size(), engine::Quality::names().size());
  quality.SetValue(quality.items.front());
  EXPECT_EQ(engine::Quality::level(), 0);
  quality.SetValue(quality.items.back());
  EXPECT_EQ(engine::Quality::level(), static_cast<int>(quality.items.size()) - 1);
  EXPECT_EQ(Get<engine::UILabel>(scene, "Menu/Quality/Text").text(), quality.items.back());
}

// Each control is checked in both directions: it first shows what the running game holds, and a
// value set on it then has to arrive in the game.
TEST(WorkshopScenes, TheControlsBenchShowsAndChangesTheControlsOfTheRunningGame) {
  RunningBench bench("WidgetsControls.yaml");
  engine::TestScene& scene = bench.scene;
  ASSERT_TRUE(bench.Up());
  auto list = [&](const char* path) -> engine::UIPopupList& {
    return Get<engine::UIPopupList>(scene, (std::string("Pane/Panel/") + path).c_str());
  };
  ControlManager& controls = *GameSystems::ControlManager();

  engine::UIPopupList& controller = list("Controller");
  EXPECT_EQ(controller.items, controls.GetControllerNameList());
  EXPECT_EQ(controller.value(), controls.currentVehicleControllerName);
  ASSERT_FALSE(controller.items.empty());
  // The last item is chosen because it differs from the current one in most positions the list can
  // start from, and because it always exists once the list is known not to be empty.
  controller.SetValue(controller.items.back());
  EXPECT_EQ(controls.currentVehicleControllerName, controller.items.back());

  engine::UISlider& sensitivity = Get<engine::UISlider>(scene, "Pane/Panel/Sensitivity");
  // The controller has just changed, so the slider gets a tick to take over the new one's
  // sensitivity before it is read.
  scene.RunTicks(1);
  EXPECT_FLOAT_EQ(sensitivity.value(), controls.currentVehicleControllerSensitivity);
  sensitivity.SetValue(0.25f);
  // Read from the controller's own properties and not from the manager's field used above, to show
  // that the value reaches the thing that steers.
  EXPECT_FLOAT_EQ(controls.currentVehicleController->properties.inputSensivity, 0.25f);

  engine::UIPopupList& scheme = list("Scheme");
  EXPECT_EQ(scheme.value(), controls.selectedControlScheme->object().name());
  // The list holds the input devices and shows the scheme in use; a scheme's id chooses it.
  EXPECT_EQ(scheme.items, GameSystems::InputDeviceManager()->GetInputDeviceNameList());
  // The value need not be one of the items shown: the items are device names, while this is the
  // name of the scheme's object.
  scheme.SetValue("KeyboardOnly");
  EXPECT_EQ(controls.selectedControlScheme->object().name(), "KeyboardOnly");
  // A change of scheme brings other controllers with it, and the controller list is rebuilt over
  // the next ticks. The same list object is then read again.
  scene.RunTicks(2);
  EXPECT_EQ(controller.items, controls.GetControllerNameList()) << "the new scheme's controllers";
  EXPECT_EQ(controller.value(), controls.currentVehicleControllerName);

  PlayerScript& player = *scene.world().Find("Player")->GetComponent<PlayerScript>();
  EXPECT_EQ(list("Vehicle").items, player.GetVehicleNamesList());
  EXPECT_EQ(list("Vehicle").value(), player.currentVehicle->name());

  // Which scheme is in use depends on the machine the test runs on, so the expectation is taken
  // from the event system. If it is neither mouse nor controller, both hints have to be hidden.
  const bool mouse = engine::UiEventSystem::Get().scheme() == engine::UiScheme::Mouse;
  EXPECT_EQ(scene["Pane/Panel/Hint/Mouse"].activeSelf(), mouse);
  EXPECT_EQ(scene["Pane/Panel/Hint/Pad"].activeSelf(),
            engine::UiEventSystem::Get().scheme() == engine::UiScheme::Controller);
  EXPECT_FALSE(scene["Pane/Panel/Hint/Touch"].activeSelf());

  // In a new language the caption lays its row out again when it is shown next.
  auto& redraw = Get<OnLaguageChangedRedraw>(scene, "Pane/Panel/Rows/Caption");
  EXPECT_FALSE(redraw.Executed()) << "still in the language it was made in";
  GameSystems::instance->SetLanguage(Language::Spanish);
  // Gives the change of language time to go through before the rows are hidden and shown, since it
  // is the showing that sets off the new layout.
  scene.RunSeconds(0.5f);
  scene["Pane/Panel/Rows"].SetActive(false);
  scene["Pane/Panel/Rows"].SetActive(true);
  EXPECT_TRUE(redraw.Executed());

  ScreenManager& screens = *GameSystems::ScreenManager();
  // A screen change can be refused for a while, so the click waits until one is allowed; sent too
  // early, it could be lost and the wait after it would run out.
  ASSERT_TRUE(scene.Eventually(5, [&] { return screens.ScreenChangeAllowed(); }));
  scene["Pane/Panel/Options"].Send("OnClick");
  EXPECT_TRUE(scene.Eventually(
      5, [&] { return screens.currentScreenType == ScreenManager::ScreenTypes::Settings; }));
}

TEST(WorkshopScenes, TheTargetingBenchLocksOnWhileTheMarkerCrossesTheZone) {
  engine::TestScene scene(Workshop("HudTargeting.yaml"));
  // Just two ticks, so that the marker is still short of the zone and the check for no lock means
  // something.
  scene.RunTicks(2);
  ASSERT_TRUE(scene.loaded());
  const ScreenSpaceTargetLockTrigger& zone = Get<ScreenSpaceTargetLockTrigger>(scene, "Hud/Zone");
  EXPECT_FALSE(zone.targetLock);
  ASSERT_TRUE(scene.Eventually(2, [&] { return zone.targetLock; }));
  ASSERT_EQ(zone.objectsWithinLockZone.size(), 1u);
  EXPECT_EQ(zone.objectsWithinLockZone.front().TryGet(), &scene["Gunboat"]);
  // Read at the moment the lock sets in, which has to be with the marker between -160 and -100. It
  // is let go past 100 on the other side, so the marker crosses the whole zone and does not turn
  // back.
  EXPECT_NEAR(scene["Hud/Marker"].localPosition().x, -130, 30) << "as the frame's edge meets it";
  EXPECT_TRUE(scene.Eventually(2, [&] { return !zone.targetLock; }));
  EXPECT_TRUE(zone.objectsWithinLockZone.empty());
  EXPECT_GT(scene["Hud/Marker"].localPosition().x, 100);
}

TEST(WorkshopScenes, TheHudIndicatorBenchMarksCallsAndHidesDuringPlay) {
  RunningBench bench("HudIndicators.yaml");
  engine::TestScene& scene = bench.scene;
  ASSERT_TRUE(bench.Up());
  auto at = [&](const char* path) -> engine::SceneObject& {
    return scene[std::string("Bench/Panel/") + path];
  };
  GameManager& game = *GameSystems::GameManager();
  // A first start takes the player to the flight school; from there, First Watch is played as
  // the sea chart plays it.
  auto playing = [&](const char* level) {
    // The order of the conditions matters: the level manager is asked for its state only after the
    // level systems report ready. The level's name is compared too, or the flight school still
    // running would pass for the next level.
    return game.gameState == GameManager::GameState::LevelLoaded && game.currentLevelID == level &&
           LevelSystems::isReady && LevelSystems::LevelManager()->levelState == LevelState::Ingame;
  };
  scene["Bench/Start"].Send("OnClick");
  ASSERT_TRUE(scene.Eventually(30, [&] { return playing("TUTORIAL"); }));
  scene.RunSeconds(1);  // a screen that has just come up does not change at once
  game.PlayLevel("FIRST_WATCH");
  ASSERT_TRUE(scene.Eventually(30, [&] { return playing("FIRST_WATCH"); }));
  // The pooled markers go to their HUD panels as they are shown; keep hold of them first.
  engine::UILabel& cargoLevel = *at("Cargo/OnScreen/Level").GetComponent<engine::UILabel>();
  engine::Widget& batteryFrame = *at("Battery/Frame").GetComponent<engine::Widget>();
  auto& beacon = Get<GamePlayEventIndicatorWithPlacement>(scene, "Bench/Panel/BeaconMarker");
  auto& beaconPlacement = Get<IndicatorPlacement>(scene, "Bench/Panel/BeaconMarker");
  scene["Bench/Show"].Send("OnClick");
  scene.RunSeconds(1);

  // The skiff is out of view behind the ship: an arrow on the ring points the way.
  const auto& pirates = Get<OffScreenIndicatorManager>(scene, "Bench/Panel/Pirates");
  // Exactly one entry is expected, so the arrow found by type below can be matched to the skiff
  // without searching among several.
  ASSERT_EQ(pirates.objectsWithIndicators.size(), 1u);
  EXPECT_EQ(pirates.objectsWithIndicators.front().TryGet(), &scene["Skiff"]);
  OffScreenIndicator* arrow = scene.world().FindObjectOfType<OffScreenIndicator>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->pointAtGameObject.TryGet(), &scene["Skiff"]);

  engine::SceneObject* reticule =
      ScreenManager::instance->GetIngameScreenObject()->playerTargetReticule.TryGet();
  ASSERT_NE(reticule, nullptr);
  // Compared exactly and not within a tolerance, because the hint takes over the reticule's
  // position as it is.
  EXPECT_EQ(at("LockHint").position(), reticule->position());

  at("Sighting").SetActive(true);
  engine::SceneObject* texts = scene.world().Find("Texts");
  ASSERT_NE(texts, nullptr);
  engine::SceneObject* call = texts->FindChild("Callout");
  ASSERT_NE(call, nullptr) << "taken from the pool and put under the HUD's texts";
  EXPECT_EQ(call->GetComponent<engine::UILabel>()->text(), "PIRATES SIGHTED");

  InGameScreenObject& hud = *ScreenManager::instance->GetIngameScreenObject();
  // The HUD and the controls are two separate flags, and the cut-in has to clear both while it is
  // active and restore both when it goes.
  at("CutIn").SetActive(true);
  EXPECT_FALSE(hud.guiObjectsVisible);
  EXPECT_FALSE(hud.controllAreVisible);
  at("CutIn").SetActive(false);
  EXPECT_TRUE(hud.guiObjectsVisible);
  EXPECT_TRUE(hud.controllAreVisible);

  // The cargo marker reads what is left aboard, halves to the even percent.
  scene["Targets/Crates"].GetComponent<ProtectCargoObjectiveTarget>()->cargoLevel = 0.425f;
  // 0.425 stands for 42.5 percent, halfway between two whole numbers. It goes to 42, the even one;
  // rounding halves up would give 43.
  scene.RunTicks(2);
  EXPECT_EQ(cargoLevel.text(), "42%");

  // A battery in view without guns of its own gets a frame a fifth of its place on the HUD,
  // as the padding gives.
  engine::Camera& view = *HudProjection::HudCamera();
  // The offset is given along the camera's own axes, to the side, up and 400 ahead, and turned
  // into the world by its rotation. The battery is then in view whichever way the ship and the
  // camera have turned by now.
  scene["Targets/Battery"].SetPosition(view.object().position() +
                                       view.object().rotation() * glm::vec3(60, 20, 400));
  scene.RunSeconds(1);
  // Worked out after the second has run, as the camera may have moved meanwhile. With 1280 by 720
  // units visible and the battery at (0.6, 0.55) of the view, its place is (768, 396) and the
  // frame is about 154 by 79.
  const glm::vec2 battery =
      glm::vec2(view.WorldToViewportPoint(scene["Targets/Battery"].position())) *
      ScreenManager::instance->VisibleUIRectResolution();
  EXPECT_NEAR(batteryFrame.width, 0.2f * battery.x, 1.5f);
  EXPECT_NEAR(batteryFrame.height, 0.2f * battery.y, 1.5f);

  EXPECT_TRUE(beacon.initialized());
  EXPECT_EQ(beaconPlacement.pointAtGameObject(), &scene["Beacon"]);
  const auto& bounds = Get<IndicatorProperties>(scene, "Beacon").Bounds();
  ASSERT_EQ(bounds.size(), 1u);
  EXPECT_EQ(bounds.front().center, scene["Beacon"].position());
  EXPECT_EQ(bounds.front().extents, glm::vec3(20, 30, 20));

  // Collects whoever sends the event, so that both the number of calls and the sender can be
  // checked. The count is asserted before the first entry is read.
  std::vector<GamePlayEventIndicator*> notNeeded;
  GamePlayEventIndicator::OnIndicatorNotNeeded.Add(
      [&](GamePlayEventIndicator* sender) { notNeeded.push_back(sender); });
  at("Lift").Send("SendOnIndicatorNotNeededEvent");
  ASSERT_EQ(notNeeded.size(), 1u);
  EXPECT_EQ(notNeeded.front(), at("Lift").GetComponent<CargoLiftEventIndicator>());

  // The dispatcher speaks: the line shows from 0.3 s into the voice until 2 s into it.
  auto& subtitles = Get<DisplayAudioSubtitles>(scene, "Bench/Panel/Radio");
  auto& spawner = Get<InstantiateIngameTextBase>(scene, "Bench/Panel/Radio");
  EXPECT_EQ(subtitles.state, DisplayAudioSubtitles::State::WaitingToDisplay);
  // Between two of the level's own lines, so that this one is shown at once.
  ASSERT_TRUE(scene.Eventually(60, [&] { return scene.world().Find("Subtitle") == nullptr; }));
  bench.sound.audio.Play("TutorialAudioDispatch");
  // Half of the 0.3 seconds before the line is due, so nothing may have been made yet. The wait
  // below allows 0.3 more, up to 0.45 seconds into the voice, which leaves some room after the due
  // time.
  scene.RunSeconds(0.15f);
  EXPECT_EQ(spawner.instantedIngameTextObject(), nullptr) << "not yet";
  ASSERT_TRUE(scene.Eventually(
      0.3f, [&] { return subtitles.state == DisplayAudioSubtitles::State::Displaying; }));
  IngameText* line = spawner.instantedIngameTextObject();
  ASSERT_NE(line, nullptr);
  // A reference that can tell when its object is gone. The text may be destroyed or handed back to
  // the pool once the voice ends, so the plain pointer must not be used for the last check.
  const engine::Ref<engine::SceneObject> shown(&line->object());
  scene.RunTicks(2);
  engine::UILabel& said = *line->object().GetComponent<engine::UILabel>();
  EXPECT_EQ(said.text(), "The coast is clear, Kestle. You're no trainee any more.");
  ASSERT_NE(said.panel(), nullptr);
  // The label takes 72 hundredths of its panel's width, rounded to a whole unit: a panel 1000 wide
  // gives 720.
  EXPECT_EQ(said.width, engine::RoundToInt(said.panel()->width() * 0.72f)) << "keeps its margins";
  EXPECT_TRUE(scene.Eventually(
      2, [&] { return subtitles.state == DisplayAudioSubtitles::State::FinishedDisplaying; }));
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(!shown || !shown->active()) << "gone, or back in the pool, with the voice";

  // The ship's distance to go shows once she is under way, and shrinks as she goes.
  engine::UILabel& distance = *at("Distance").GetComponent<engine::UILabel>();
  // The dash has to be gone before the text is read as a number, because std::stoi throws on text
  // without leading digits. Anything after the digits is ignored.
  ASSERT_TRUE(scene.Eventually(60, [&] { return distance.text() != "-"; }));
  const int first = std::stoi(distance.text());
  EXPECT_GT(first, 0);
  scene.RunSeconds(5);
  EXPECT_LT(std::stoi(distance.text()), first);

  PirateAttackMission* mission = CargoHudMission::Find();
  ASSERT_NE(mission, nullptr);
  // The mission counts its cargo out of 100 while the bar runs from 0 to 1, so a full load of 100
  // reads as 1.
  EXPECT_FLOAT_EQ(at("ConvoyCargo").GetComponent<engine::UIProgressBar>()->value(),
                  mission->currentCargoLevel / 100);
}

TEST(WorkshopScenes, TheAttachmentBenchCarriesItsPanelInFrontOfTheCameraAndBringsItHome) {
  engine::TestScene scene(Workshop("HudAttachment.yaml"));
  scene.RunSeconds(1);
  ASSERT_TRUE(scene.loaded());
  // Looked up by name in the whole world, because by now the panel hangs under the camera and no
  // longer under the path it came from.
  engine::SceneObject* markers = scene.world().Find("Markers");
  ASSERT_NE(markers, nullptr);
  auto& attachment = *markers->GetComponent<GUIPanelAttachmentProperties>();
  EXPECT_EQ(attachment.state, GUIPanelAttachmentProperties::State::Attached);
  EXPECT_EQ(markers->parent(), &scene["Rig/Camera"]);
  EXPECT_EQ(markers->localPosition(), glm::vec3(0, 0, 10));

  // It goes along with the camera.
  scene["Rig"].SetPosition({50, 60, -150});
  scene.RunTicks(1);
  // Measures the distance and not the offset, so it holds whichever way the camera faces. The
  // panel was placed 10 ahead and must still be 10 away after the rig has moved.
  EXPECT_NEAR(glm::distance(markers->position(), scene["Rig/Camera"].position()), 10, 1e-3f);

  // Sent to the GUI's root and not to the panel, which at this point is a child of the camera. The
  // state and the parent are read with no tick between, so the return has to be complete when the
  // call ends.
  scene["GUI"].Send("ReturnHome");
  EXPECT_EQ(attachment.state, GUIPanelAttachmentProperties::State::Home);
  EXPECT_EQ(markers->parent(), &scene["GUI/UIRoot/ScreenManager/Ingame"]);
}

}  // namespace
}  // namespace game
