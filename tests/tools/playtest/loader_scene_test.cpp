// The loader scene as shipped, flown by the test pilot: the first-start dialog answers to the
// keys alone and to the mouse alone, and then the main scene loads. The main scene here is a
// stand-in, so that only the loader is under test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/game_content.h"
#include "tools/playtest/cockpit.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();

// Clicks the dialog's button with the mouse once it is on screen, and touches no key.
class MousePilot : public Pilot {
 public:
  void Fly(Cockpit& cockpit) override {
    if (clicked_ > 1) return;
    if (!cockpit.world().Find("Accept")) return;
    // The button sits 185 units below the middle of a view 720 units high.
    cockpit.hands().MouseAt({0.5f, (360 - 185) / 720.0f});
    cockpit.hands().MouseButton(0, clicked_ == 0);
    ++clicked_;
  }

 private:
  int clicked_ = 0;
};

// The tick at which the main scene's stand-in appeared; -1 when it never did.
long FlyTheLoader(std::unique_ptr<Pilot> pilot) {
  PlaytestOptions options;
  options.pilot = "idle";
  options.seconds = 5;
  options.dataDir = (engine::DataFolder() / "pilot").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  if (pilot) session.UsePilot(std::move(pilot));
  session.prepareContent = [](engine::ContentLibrary& library) {
    library.AddSceneText("Main", "roots: [{name: MainStandIn}]");
  };
  long mainTick = -1;
  session.afterTick = [&](engine::World& world) {
    if (mainTick < 0 && world.Find("MainStandIn")) mainTick = world.clock().ticks;
  };
  std::vector<LevelReport> reports;
  session.Run([&](const LevelReport& report) { reports.push_back(report); });
  EXPECT_EQ(reports.size(), 1u);
  if (!reports.empty()) EXPECT_EQ(reports[0].errors, 0);
  return mainTick;
}

TEST(LoaderScene, TheFirstStartDialogAnswersToTheKeysAndTheMainSceneFollows) {
  EXPECT_GE(FlyTheLoader(nullptr), 0);
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("DISPLAYED_LEGAL", 0), 1);
}

TEST(LoaderScene, TheFirstStartDialogAnswersToTheMouseAlone) {
  EXPECT_GE(FlyTheLoader(std::make_unique<MousePilot>()), 0);
  EXPECT_EQ(engine::StoredSettings::Instance().GetInt("DISPLAYED_LEGAL", 0), 1);
}

}  // namespace
}  // namespace playtest
