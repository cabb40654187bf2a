// Plays the core's workshop scenes as they are written in the content folder and checks that
// each of their components did its job: the platform and quality switches, the level's pools,
// the bundle managers, the stand-in loader, and the engine pieces no level uses yet.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/platform/event_pump.h"
#include "engine/render/decal.h"
#include "engine/render/rotor_wash.h"
#include "engine/render/world_vertex.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/core/platform/asset_bundle_manager.h"
#include "game/core/pools/instantiate_pooled_prefab.h"
#include "game/core/pools/object_pool.h"
#include "game/core/pools/unique_poolable_object.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/core/systems/resource_manager.h"
#include "game/devtools/labels/fps_counter_script.h"
#include "game/devtools/launch/feedback_form.h"
#include "game/devtools/screenshots/in_game_screen_shot_tool.h"
#include "game/devtools/screenshots/screenshot_folder.h"
#include "game/services/rating/i_app_rating_service.h"
#include "workshop_scene.h"

namespace game {
namespace {

TEST(WorkshopScenes, TheCorePlatformSwitchesKeepWhatTheDesktopNeeds) {
  // Set before the scene is built, because the level is global state and the scene's components
  // may read it as they start. The checks on PlainRocks and SprayOnTheRocks below hold for "min".
  QLConfig::SetQualityLevel("min");
  engine::TestScene scene(Workshop("CorePlatformSwitches.yaml"));
  scene.RunTicks(2);
  ASSERT_TRUE(scene.loaded());

  EXPECT_TRUE(scene["OnLinux"].activeSelf());
  EXPECT_FALSE(scene["OnPhones"].activeSelf());
  EXPECT_TRUE(scene["NotOnPhones"].activeSelf());
  // PhoneOnly is gone from the scene, so it is looked up with Find, which gives null. OnPhones
  // above is still there and merely switched off.
  EXPECT_EQ(scene.Find("PhoneOnly"), nullptr);

  EXPECT_TRUE(scene["Notch/Plain"].activeSelf()) << "no notch on a desktop";
  EXPECT_FALSE(scene["Notch/Cutout"].activeSelf());
  // The two flags are compared with each other, not with fixed values, so the check holds whatever
  // the screen's shape. Both on or both off fails it.
  EXPECT_NE(scene["Aspect/Wide"].activeSelf(), scene["Aspect/Narrow"].activeSelf())
      << "the screen's shape picks exactly one layout";

  EXPECT_TRUE(scene["PlainRocks"].activeSelf());
  EXPECT_FALSE(scene["SprayOnTheRocks"].activeSelf()) << "the lowest quality has no spray";

  EXPECT_FALSE(scene["Banner"].activeSelf());
  // The lamp has to be lit before the click. If it started dark, the check after the click would
  // pass even if the switch did nothing.
  ASSERT_TRUE(scene["Lamp"].activeSelf());
  scene["UI/LampSwitch"].Send("OnClick");
  EXPECT_FALSE(scene["Lamp"].activeSelf());
  EXPECT_TRUE(scene["UI/LampSwitch"].activeSelf()) << "it switches off its target, not itself";

  EXPECT_EQ(scene["UI/ServiceBadge"].GetComponent<engine::UISprite>()->sprite, "icon_shield");
}

TEST(WorkshopScenes, TheCorePoolsBenchSplashesWhereThingsMeetTheWaterAndKeepsOneMarker) {
  engine::TestScene scene(Workshop("CorePoolsBench.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());

  const engine::SceneObject& vfx = scene["LevelObjects/VFX"];
  // Counts the direct children of VFX that are named Splash, are active and lie less than 1 from
  // x. A splash at 30.9 counts for 30 and one at 31 does not. Height and z are ignored, and a
  // splash that is switched off is left out.
  auto splashesNear = [&](float x) {
    int found = 0;
    for (const engine::SceneObject* child : vfx.children())
      if (child->name() == "Splash" && child->active() && std::abs(child->position().x - x) < 1)
        ++found;
    return found;
  };
  EXPECT_EQ(splashesNear(30), 1) << "the spent spawner left one splash at its place";
  const std::vector<ObjectPool*> pools =
      scene["LevelSystems"].GetComponentsInChildren<ObjectPool>(true);
  // The prefab is tested for null first, so a pool without one is passed over instead of being
  // dereferenced. A Count of 1 for the Spawner prefab means the spent spawner is held there.
  EXPECT_TRUE(std::any_of(pools.begin(), pools.end(), [](const ObjectPool* pool) {
    return pool->Prefab() && pool->Prefab()->name() == "Spawner" && pool->Count() == 1;
  })) << "it waits in a pool of its own rather than being destroyed";

  // A Ref instead of a plain reference, because the flotsam may be destroyed or just switched off
  // by the time it is looked at again. The check below accepts either.
  engine::Ref<engine::SceneObject> flotsam = scene["Flotsam"];
  const auto& crate = *scene["Crate"].GetComponent<InstantiatePooledPrefab>();
  // Checked before the wait. If the reference were filled from the start, Eventually would succeed
  // at once and prove nothing about the fall.
  EXPECT_EQ(crate.referenceToPrefab.TryGet(), nullptr) << "still falling";
  EXPECT_TRUE(scene.Eventually(3, [&] { return crate.referenceToPrefab.TryGet() != nullptr; }));
  EXPECT_EQ(splashesNear(0), 1) << "a splash where the crate met the water";
  EXPECT_TRUE(!flotsam || !flotsam->active())
      << "the flotsam went back to the pools where it met the water";

  EXPECT_EQ(scene.Find("FirstMarker"), nullptr);
  EXPECT_TRUE(scene["LastMarker"].active());
  // The shared existingInstance has to point at the marker that survived. A pointer still held for
  // FirstMarker would fail here even though the scene itself looks right.
  EXPECT_EQ(UniquePoolableObject::existingInstance.TryGet(),
            scene["LastMarker"].GetComponent<UniquePoolableObject>());
}

TEST(WorkshopScenes, TheCoreBundlesBenchKnowsWhichLevelBundlesAreThere) {
  // Fetched while the content folder is still the shipped one. The folder set below holds nothing
  // but one bundle directory, so the scene could not be found there.
  const std::string yaml = Workshop("CoreBundles.yaml");
  const std::filesystem::path shipped = engine::ContentFolder();
  // A developer's content folder with one level's bundle for this platform.
  engine::SetContentFolder(engine::DataFolder() / "content");
  // An empty directory stands for the bundle of first_watch, and none is made for ice_lane, which
  // gives the two different answers below. The platform's part of the path comes from the manager
  // itself, so it matches on whichever desktop the test runs.
  std::filesystem::create_directories(engine::ContentFolder() / "bundles" / "AssetBundles" /
                                      AssetBundleManager::PlatformFolderName() / "first_watch");
  {
    // The scene lives in a block of its own, so it is torn down before the content folder changes
    // back.
    engine::TestScene scene(yaml);
    scene.RunTicks(1);
    EXPECT_FALSE(ResourceManager::IsReady()) << "the manifest is read in a later tick";
    scene.RunTicks(2);
    // Three ticks have run by now. The test stops here if the manager is not ready, since the next
    // lines go through its instance.
    ASSERT_TRUE(ResourceManager::IsReady());
    EXPECT_TRUE(ResourceManager::instance->IsResourceAvailable("first_watch"));
    EXPECT_FALSE(ResourceManager::instance->IsResourceAvailable("ice_lane"));
  }
  engine::SetContentFolder(shipped);
}

TEST(WorkshopScenes, TheCoreEngineBenchRestsTheFuselageMarksTheDeckAndWhipsUpTheSea) {
  engine::TestScene scene(Workshop("CoreEngineBench.yaml"));
  // Time for the fuselage to fall and come to rest. Its centre then lies at 5.5 + 1.5 = 7.
  scene.RunSeconds(4);
  ASSERT_TRUE(scene.loaded());

  EXPECT_NEAR(scene["Fuselage"].position().y, 7, 0.1f) << "a capsule 1.5 thick on a deck at 5.5";

  std::vector<engine::WorldVertex> scorch;
  scene["Deck/Scorch"].GetComponent<engine::Decal>()->AppendGeometry(scorch);
  // Without this check an empty decal would pass, as the loop below would have no vertex to look
  // at.
  ASSERT_FALSE(scorch.empty());
  for (const engine::WorldVertex& vertex : scorch) {
    EXPECT_NEAR(vertex.position.y, 5.5f, 0.1f) << "flat on the deck";
    // The decal reaches 3 to either side of (4, -3) with 0.01 to spare, so x may run from 0.99 to
    // 7.01 and z from -6.01 to 0.01.
    EXPECT_NEAR(vertex.position.x, 4, 3.01f);
    EXPECT_NEAR(vertex.position.z, -3, 3.01f);
  }

  // One distance covers all three coordinates. Position and rotation are both local, so they do
  // not depend on where the flag's parent stands.
  EXPECT_NEAR(glm::distance(scene["Flag"].localPosition(), glm::vec3(-10, 10, 0)), 0, 1e-3f);
  EXPECT_NEAR(engine::ToEuler(scene["Flag"].localRotation()).y, 90, 0.01f);

  // The z of Shape is the part that tells whether the sea is stirred: above zero for the low
  // rotor, exactly zero for the high one.
  EXPECT_GT(scene["LowRotor"].GetComponent<engine::RotorWash>()->Shape().z, 0);
  EXPECT_EQ(scene["HighRotor"].GetComponent<engine::RotorWash>()->Shape().z, 0)
      << "too high over the sea to stir it";
}

// The root of that name in the main scene, active or not.
engine::SceneObject* MainRoot(std::string_view name) {
  // Gives null while the main scene is not loaded. Otherwise the first root with the name wins.
  // Children are not searched, so callers go on from the root with FindChild.
  const engine::Scene* main = engine::World::Get().FindScene(QLConfig::MainSceneFileName);
  if (!main) return nullptr;
  for (engine::SceneObject* root : main->roots())
    if (root->name() == name) return root;
  return nullptr;
}

// Puts the event in SDL's queue, where it stays until the pump is run. Press and release are
// separate calls, so a key counts as held for the ticks run between them.
void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST(WorkshopScenes, TheCoreStandInLoaderBringsUpTheMainSceneWithItsDeveloperTools) {
  // Points the screenshot folder into the test's data folder before the scene starts, so the
  // picture taken below lands there and not on the real desktop.
  engine::StoredSettings::Instance().SetString(ScreenshotFolder::kSetting,
                                               (engine::DataFolder() / "desktop").string());
  // A build with a store page to rate the game on.
  engine::WriteFileAtomic(engine::DataFolder() / "services.yaml",
                          "rating:\n  url: https://example.org/rate\n");
  std::vector<std::string> lines;
  // The line arrives as a view, so its text is copied into a string that can still be read at the
  // end of the test.
  const auto sink = engine::log::AddSink(
      [&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  engine::TestScene scene(Workshop("CoreStartsTheGame.yaml"));
  // The pump and the input both use the scene's world. Declared after the scene, they are
  // destroyed before it.
  engine::EventPump pump(scene.world(), nullptr);
  engine::Input input(scene.world());
  ASSERT_TRUE(scene.Eventually(20, [] { return GameSystems::isReady; }));
  EXPECT_EQ(scene.world().Find("StandInLoader"), nullptr) << "the main scene took its place";

  engine::SceneObject* group = MainRoot("DevelopmentOnly");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->activeSelf(), QLConfig::DevelopmentBuild);
  engine::SceneObject* button = MainRoot("Feedback")->FindChild("Button");
  EXPECT_EQ(button != nullptr, QLConfig::ShowFeedBackForm);

  // The rating prompt waits hidden until the rating service offers it.
  engine::SceneObject* prompt = MainRoot("RatingPrompt")->FindChild("Dialog");
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->activeSelf());
  // No tick runs between this call and the next check, so the service has to show the prompt
  // during the call itself. Later hides it in the same direct way.
  DependencyLocator::Get<IAppRatingService>()->ShowRatingPopup();
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_EQ(prompt->FindChild("Title")->GetComponent<engine::UILabel>()->text(),
            "ENJOYING KESTLE VANTORR?");
  prompt->FindChild("Later")->Send("OnClick");
  EXPECT_FALSE(prompt->activeSelf());
  if (!QLConfig::DevelopmentBuild) {
    // The sink writes into lines by reference, so it is taken out before this return ends the life
    // of lines.
    engine::log::RemoveSink(sink);
    return;
  }

  const auto& counter = *group->FindChild("FrameRate")->GetComponent<FPSCounterScript>();
  scene.RunSeconds(1.2f);
  EXPECT_FALSE(counter.fps.empty()) << "its sampling runs in developer builds";
  EXPECT_EQ(group->FindChild("FrameRate")->GetComponent<engine::UILabel>()->text(), counter.fps);

  const auto& tool = *group->GetComponent<InGameScreenShotTool>();
  // The key stays down for ten ticks. A tool that fired on every tick would count about ten
  // pictures instead of one.
  PushKey(SDLK_F12, true);
  pump.Pump();
  scene.RunTicks(10);
  PushKey(SDLK_F12, false);
  pump.Pump();
  scene.RunTicks(2);
  EXPECT_EQ(tool.m_screenShotNr, 1) << "one picture for one press, however long it is held";
  engine::log::RemoveSink(sink);
  // The sink is out, but lines keeps what it gathered. The search compares whole lines, so the
  // text has to match to the letter, including the missing space in SchemeInput.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "InGameScreenShotTool Capturing using Control SchemeInput"),
            lines.end());

  // In the menus the feedback button shows; opening the form hides it behind the overlay.
  ASSERT_NE(button, nullptr);
  // The button is hidden by its alpha and not by switching it off, so 1 and 0 are what to compare
  // here and after the click.
  EXPECT_EQ(button->GetComponent<engine::Widget>()->alpha(), 1);
  button->Send("OnClick");
  scene.RunTicks(1);
  const auto& form = *MainRoot("Feedback")->FindChild("Form")->GetComponent<FeedbackForm>();
  EXPECT_TRUE(form.isOpen());
  EXPECT_EQ(button->GetComponent<engine::Widget>()->alpha(), 0);
  EXPECT_TRUE(MainRoot("Feedback")->FindChild("Overlay")->active());
  MainRoot("Feedback")
      ->FindChild("Form/Panel/Text")
      ->GetComponent<engine::UIInput>()
      ->SetValue("The sea is lovely");
  // Sending closes the form, opens the alert and leaves a file at lastSent. The button is checked
  // again once the alert is closed too.
  MainRoot("Feedback")->FindChild("Form/Panel/Send")->Send("OnClick");
  scene.RunTicks(1);
  EXPECT_FALSE(form.isOpen());
  EXPECT_TRUE(form.alertOpen());
  EXPECT_TRUE(std::filesystem::exists(form.lastSent()));
  MainRoot("Feedback")->FindChild("Form/Alert/Close")->Send("OnClick");
  scene.RunTicks(1);
  EXPECT_EQ(button->GetComponent<engine::Widget>()->alpha(), 1);
  EXPECT_FALSE(MainRoot("Feedback")->FindChild("Overlay")->active());
}

}  // namespace
}  // namespace game
