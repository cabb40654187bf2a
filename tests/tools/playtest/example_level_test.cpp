// The example level of docs/levels.md is a whole level: put in the first level's place, the ace
// takes off, flies its rings and completes it with every star, and nothing logs an error. Put in
// the place of the first two levels, it also carries the campaign's road from a result to the
// sea chart and on to a level chosen there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr const char* kExample = "examples/HarbourRings";

std::string ShippedCatalogue() {
  std::ifstream file(kContent / "data/Levels/LevelCatalogue.yaml");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// `from` replaced by `to` in `text`, once; false when `from` is not there.
bool ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

// A session of the ace on the shipped game, with only the example's scene in the build.
struct ExampleSession {
  explicit ExampleSession(bool campaign, std::string catalogue) : catalogue(std::move(catalogue)) {
    options.pilot = "ace";
    if (!campaign) options.level = "TUTORIAL";
    options.campaign = campaign;
    options.seconds = 200;
    options.dataDir = (engine::DataFolder() / "pilot").string();
  }
  int Run() {
    PlaytestSession session(options);
    session.UseContentFolder(kContent);
    session.prepareContent = [&](engine::ContentLibrary& library) {
      library.AddSceneText("build", std::string("scenes: [GameLoader, Main, ") + kExample + "]");
      library.AddDataText("Levels/LevelCatalogue", catalogue);
    };
    return session.Run([&](const LevelReport& report) { reports.push_back(report); });
  }
  PlaytestOptions options;
  std::string catalogue;
  std::vector<LevelReport> reports;
};

TEST(ExampleLevel, TheAceFliesItToTheEndWithEveryStar) {
  std::string catalogue = ShippedCatalogue();
  ASSERT_TRUE(
      ReplaceOnce(catalogue, "sceneFileName: TUTORIAL", std::string("sceneFileName: ") + kExample));
  ExampleSession session(false, catalogue);
  EXPECT_EQ(session.Run(), 0);

  ASSERT_EQ(session.reports.size(), 1u);
  EXPECT_EQ(session.reports[0].outcome, "completed");
  EXPECT_EQ(session.reports[0].stars, 3);
  EXPECT_EQ(session.reports[0].errors, 0);
}

// The first escort as a side branch: the result of the first level has nothing to suggest, so
// the game goes back to the chart, where the ace moves the focus on to the open level and starts
// it. The road ends at the next open level, whose scene is not in this build.
TEST(ExampleLevel, TheCampaignGoesOnFromTheChartAndEndsBeforeALevelWithoutAScene) {
  std::string catalogue = ShippedCatalogue();
  const std::string example = std::string("sceneFileName: ") + kExample;
  ASSERT_TRUE(ReplaceOnce(catalogue, "sceneFileName: TUTORIAL", example));
  ASSERT_TRUE(
      ReplaceOnce(catalogue,
                  "sceneFileName: FIRST_WATCH,\n     availability: Available, "
                  "suggestedCompletionOrder: 1",
                  example + ",\n     availability: Available, suggestedCompletionOrder: -1"));
  ExampleSession session(true, catalogue);
  EXPECT_EQ(session.Run(), 0);

  ASSERT_EQ(session.reports.size(), 2u);
  EXPECT_EQ(session.reports[0].level, "TUTORIAL");
  EXPECT_EQ(session.reports[1].level, "FIRST_WATCH");
  for (const LevelReport& report : session.reports) {
    EXPECT_EQ(report.outcome, "completed") << report.level;
    EXPECT_EQ(report.errors, 0) << report.level;
  }
}

}  // namespace
}  // namespace playtest
