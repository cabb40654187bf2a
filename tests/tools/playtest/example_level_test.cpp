// The example level of docs/levels.md is a whole level: put in the first level's place, the ace
// takes off, flies its rings and completes it with every star, and nothing logs an error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/storage/data_folder.h"
#include "tools/playtest/playtest_session.h"

namespace playtest {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(__FILE__).parent_path() / "../../../content";
constexpr const char* kExample = "examples/HarbourRings";

// The shipped catalogue with the first level's scene replaced by the example's.
std::string CatalogueWithTheExampleFirst() {
  std::ifstream file(kContent / "data/Levels/LevelCatalogue.yaml");
  std::stringstream text;
  text << file.rdbuf();
  std::string catalogue = text.str();
  const std::string first = "sceneFileName: TUTORIAL";
  const std::size_t at = catalogue.find(first);
  if (at != std::string::npos)
    catalogue.replace(at, first.size(), std::string("sceneFileName: ") + kExample);
  return catalogue;
}

TEST(ExampleLevel, TheAceFliesItToTheEndWithEveryStar) {
  PlaytestOptions options;
  options.pilot = "ace";
  options.level = "TUTORIAL";
  options.seconds = 200;
  options.dataDir = (engine::DataFolder() / "pilot").string();
  PlaytestSession session(options);
  session.UseContentFolder(kContent);
  const std::string catalogue = CatalogueWithTheExampleFirst();
  ASSERT_NE(catalogue.find(kExample), std::string::npos);
  session.prepareContent = [&](engine::ContentLibrary& library) {
    library.AddSceneText("build", std::string("scenes: [GameLoader, Main, ") + kExample + "]");
    library.AddDataText("Levels/LevelCatalogue", catalogue);
  };
  std::vector<LevelReport> reports;
  EXPECT_EQ(session.Run([&](const LevelReport& report) { reports.push_back(report); }), 0);

  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].outcome, "completed");
  EXPECT_EQ(reports[0].stars, 3);
  EXPECT_EQ(reports[0].errors, 0);
}

}  // namespace
}  // namespace playtest
