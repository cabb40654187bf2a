/*
 * Drives the start-up of GameSystems in small test worlds and checks how it succeeds, waits or
 * gives up, along with focus, internet and build number queries and two neighbouring components.
 * The fixture keeps the root inactive, a test arranges subsystems or GUI objects, and activating
 * the root then lets the ticks carry start-up forward. Outcomes are read from the captured log,
 * the world's quit request and the static flags of GameSystems, which belong to no single world.
 */
#include "game/core/systems/game_systems.h"
#include "engine/testing/game_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../partial_start.h"
#include "engine/audio/audio.h"
#include "engine/content/content_library.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/core/services/internet_reachability_verifier.h"
#include "game/core/systems/enable_when_game_systems_ready.h"
#include "game/core/systems/time_manager.h"
#include "game/ui/gui_system.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

// An independent subsystem that never reports ready.
class NeverReady : public SubsystemBehaviour {};
REGISTER_COMPONENT(NeverReady, SubsystemBehaviour);

// The main scene's root with independent subsystems, set up before it activates.
class GameSystemsTest : public ::testing::Test {
 protected:
  // The library is opened on the temp folder and gets one empty text database from memory, so
  // LoadGUISystem finds no GUI prefab in it.
  GameSystemsTest() : library(std::filesystem::temp_directory_path()) {
    library.AddDataText("TextDatabase", "type: TextDatabase\ndataArray: []\n");
    world.CreateScene("Main");
    root = &world.CreateObject("GameSystems");
    root->SetActive(false);
    systems = &root->AddComponent<GameSystems>();
    // Each line is stored as the frame number, a space and the message, which FrameOf splits
    // again. Errors are also kept bare, so that a test can compare the whole list exactly.
    sink = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
      log.push_back(fmt::format("{} {}", engine::Time::frameCount(), message));
      if (level == engine::log::Level::Error) errors.emplace_back(message);
    });
  }
  // The sink holds a pointer to the fixture. It is removed before the members are destroyed,
  // because the log vectors go before the world does and a message from the world's teardown must
  // not reach them.
  ~GameSystemsTest() override { engine::log::RemoveSink(sink); }

  // A test sets the independent pointer first, since it is passed as the parent here. The child
  // starts inactive, so the subsystem added to it stays off until start-up reaches it.
  engine::SceneObject& Independent(const char* name) {
    engine::SceneObject& child = world.CreateObject(name, independent);
    child.SetActive(false);
    return child;
  }
  // The frame at which a message was logged; -1 when it was not.
  long FrameOf(std::string_view message) const {
    for (const std::string& line : log) {
      // Splits at the first space only, as messages contain spaces too: "12 All Ready" gives frame
      // 12 and "All Ready". The whole message has to match, and the earliest match wins.
      const std::size_t space = line.find(' ');
      if (line.substr(space + 1) == message) return std::stol(line.substr(0, space));
    }
    return -1;
  }

  engine::World world;
  engine::ContentLibrary library;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* independent = nullptr;
  GameSystems* systems = nullptr;
  engine::log::SinkId sink = 0;
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

TEST_F(GameSystemsTest, GivesEachIndependentSubsystemNotReadyOneFrameAndNoMore) {
  independent = &world.CreateObject("Independent", root);
  Independent("TimeManager").AddComponent<TimeManager>();
  Independent("Slow").AddComponent<NeverReady>();
  Independent("Slower").AddComponent<NeverReady>();
  engine::SceneObject& off = Independent("Off");
  // A subsystem whose component is disabled is passed over: its object stays inactive and it adds
  // no waiting frame.
  off.AddComponent<NeverReady>().SetEnabled(false);
  systems->independentSubSystems = independent;
  // Registered before the root activates, because the error is logged while start-up runs. The
  // text given is just the beginning of the message.
  engine::ExpectErrorLog("GameSystems LoadGUISystem Failed: No GUI prefab found at");
  root->SetActive(true);
  for (int i = 0; i < 5; ++i) world.Tick();

  const long ready = FrameOf("Waiting, subsystems is not ready: TimeManager");
  // Stops here when the message is missing; otherwise the -1 from FrameOf would become the base
  // for the frames below. With TimeManager at frame 3, Slow is due at 4, and both Slower and "All
  // Ready" at 5.
  ASSERT_GE(ready, 0);
  EXPECT_EQ(FrameOf("Waiting, subsystems is not ready: Slow"), ready + 1);
  EXPECT_EQ(FrameOf("Waiting, subsystems is not ready: Slower"), ready + 2);
  EXPECT_EQ(FrameOf("StartIndependentSubSystems - All Ready"), ready + 2);
  EXPECT_FALSE(off.activeSelf());
  // No GUI template in this content: the program ends with an error that says so.
  EXPECT_EQ(errors,
            (std::vector<std::string>{"GameSystems LoadGUISystem Failed: No GUI prefab found at "
                                      "Prefabs/Systems/GUISystem"}));
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(GameSystems::startupFailed) << "the program ends with a failing status";
  EXPECT_FALSE(GameSystems::isReady);
}

TEST_F(GameSystemsTest, EndsTheProgramWhenTheScenesOwnGUIHasNoGUISystem) {
  // An object with this name and no component is enough to make start-up look for the scene's own
  // GUI instead of the prefab. The missing GUISystem then ends it.
  world.CreateObject("ScreenManager");
  engine::ExpectErrorLog("GameSystems LoadGUISystem Failed: ScreenManager found in scene");
  engine::ExpectErrorLog("GameSystems LoadGUISystem Failed: no GUISystem in scene");
  root->SetActive(true);
  for (int i = 0; i < 5; ++i) world.Tick();
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(GameSystems::startupFailed);
  EXPECT_FALSE(GameSystems::isReady);
}

TEST_F(GameSystemsTest, RestoresTheTimeScaleThatFocusLossFound) {
  root->SetActive(true);
  // The scale 0 covers a game that was already stopped: regaining focus has to bring back 0, not a
  // default running speed. No tick is needed, as the change happens within SetFocus.
  for (float scale : {0.5f, 0.0f}) {
    engine::Time::SetTimeScale(scale);
    world.SetFocus(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(GameSystems::HasFocus);
    world.SetFocus(true);
    EXPECT_EQ(engine::Time::timeScale(), scale);
    EXPECT_TRUE(GameSystems::HasFocus);
  }
}

TEST_F(GameSystemsTest, RegainingFocusResumesOnlyTheSoundThatLosingItPaused) {
  engine::Audio audio(world, engine::Audio::Output::None);
  audio.AddCategory("IngameAudio");
  root->SetActive(true);

  // The pause screen holds the level's sounds; focus comes and goes meanwhile.
  audio.Pause("IngameAudio");
  // Losing focus pauses all audio on top of the category pause. Regaining it lifts just the
  // overall pause, so the category stays held.
  world.SetFocus(false);
  EXPECT_TRUE(audio.allPaused());
  world.SetFocus(true);
  EXPECT_FALSE(audio.allPaused());
  EXPECT_TRUE(audio.paused("IngameAudio"));

  // Everything was held already (the game quitting): focus gives none of it back.
  audio.PauseAll();
  // The overall pause was in force before focus went, so the focus handling must remember that it
  // did not set it.
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_TRUE(audio.allPaused());
}

TEST_F(GameSystemsTest, ReachesTheInternetOnlyThroughAVerifierAndNotWhenSimulatedOffline) {
  EXPECT_FALSE(GameSystems::HasInternet());
  engine::SceneObject& probe = world.CreateObject("Reachability");
  probe.AddComponent<InternetReachabilityVerifier>();
  EXPECT_TRUE(GameSystems::HasInternet());
  // The setting outweighs the verifier, which is still present in the world.
  engine::StoredSettings::Instance().SetInt("sim_no_net", 1);
  EXPECT_FALSE(GameSystems::HasInternet());
}

TEST_F(GameSystemsTest, NamesTheBuildFromItsTextOrZeroes) {
  EXPECT_EQ(GameSystems::BuildNumber(), "0000 0000");
  const std::filesystem::path content = engine::DataFolder() / "content";
  // The folder has to exist first, since an output stream does not create directories. The
  // temporary stream closes at the end of its statement, so the text is on disk before the library
  // opens.
  std::filesystem::create_directories(content / "text");
  std::ofstream(content / "text/buildinfo.txt") << "000011176";
  // The newly built library becomes the one BuildNumber reads, and its text comes back unchanged.
  engine::ContentLibrary built(content);
  EXPECT_EQ(GameSystems::BuildNumber(), "000011176");
}

TEST(EnableWhenGameSystemsReady, ActivatesItsObjectsOnTheOneReadyEventOnly) {
  engine::World world;
  world.CreateScene("Main");
  engine::SceneObject& early = world.CreateObject("Early");
  engine::SceneObject& late = world.CreateObject("Late");
  engine::SceneObject& target = world.CreateObject("Target");
  engine::SceneObject& lateTarget = world.CreateObject("LateTarget");
  target.SetActive(false);
  lateTarget.SetActive(false);
  early.AddComponent<EnableWhenGameSystemsReady>().gameObjectList = {target};
  GameSystems::OnGameSystemsAreReady.Raise();
  // Kept inactive until its list is filled, then enabled after the event was raised. An event that
  // has passed is not replayed, so lateTarget stays off.
  late.SetActive(false);
  late.AddComponent<EnableWhenGameSystemsReady>().gameObjectList = {lateTarget};
  late.SetActive(true);

  EXPECT_TRUE(target.activeSelf());
  EXPECT_FALSE(lateTarget.activeSelf());
}

TEST(TimeManager, IsReadyWhenEnabledAndStopsGameTimeButNotRealTime) {
  engine::World world;
  world.CreateScene("Main");
  auto& time = world.CreateObject("TimeManager").AddComponent<TimeManager>();
  EXPECT_TRUE(time.isReady());
  time.SetTimeScale(0);
  const double game = engine::Time::gameTime();
  const double real = engine::Time::realTime();
  // One tick at scale 0 leaves game time exactly where it was, while real time and the frame count
  // still move on.
  world.Tick();
  EXPECT_EQ(time.timeScale(), 0);
  EXPECT_EQ(engine::Time::gameTime(), game);
  EXPECT_GT(engine::Time::realTime(), real);
  EXPECT_EQ(time.frameCount(), 1);
}

TEST(GameSystemsStart, EndsWithoutStartingTheGameWhenAnEarlierMainSceneGotReady) {
  // As a second main scene finds it: ready, from the first.
  GameSystems::isReady = true;
  engine::TestScene scene(R"(
    - {name: GameSystems, components: [GameSystems: {}]}
    - {name: ScreenManager}
    - {name: GUISystem, components: [GUISystem: {}]}
  )");
  ExpectAStartThatStopsForWantOfSubsystems();
  scene.Build();
  // Marked ready by hand, so that waiting for the GUI is not what ends this start.
  scene["GUISystem"].GetComponent<GUISystem>()->isReady = true;
  scene.RunTicks(5);
  EXPECT_TRUE(GameSystems::startupFailed);
  EXPECT_TRUE(scene.world().quitRequested());
}

TEST(GameSystemsStart, KeepsTheGUIItLoadsUnderItselfSoThatItOutlivesTheLoaderScene) {
  engine::SetContentFolder(engine::GameContentFolder());
  engine::TestScene scene("{name: GameSystems, components: [GameSystems: {}]}");
  engine::ExpectErrorLog("GameSystems Cant Find");
  engine::ExpectErrorLog("GameSystems cannot start without");
  scene.RunSeconds(1);
  ASSERT_TRUE(ScreenManager::instance);
  // Climbs the parents until it meets GameSystems or runs out. A GUI outside that tree leaves a
  // null pointer, which fails the comparison.
  const engine::SceneObject* at = &ScreenManager::instance->object();
  while (at && at != &scene["GameSystems"]) at = at->parent();
  EXPECT_EQ(at, &scene["GameSystems"]);
}

}  // namespace
}  // namespace game
