/*
 * Runs the content tool in-process and judges it by its exit status and the text it prints.
 * RunTool puts a program name in front of the arguments, calls ContentTool::Run with string
 * streams and returns all three results as an Output. The tests cover the commands check, unused
 * and types, the first two over the broken content folder or a repaired copy of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/content/content_tool.h"
#include "sample_types.h"

namespace engine::sample {
namespace {

// One template of this folder names a component that does not exist; the rest is sound.
const std::filesystem::path kBrokenContent =
    std::filesystem::path(__FILE__).parent_path() / "broken_content";

struct Output {
  int status;
  std::string out;
  std::string err;
};

// The arguments are taken by value, so adding the program name in front leaves the caller's list
// alone.
Output RunTool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "vantorr-content");
  std::ostringstream out;
  std::ostringstream err;
  int status = ContentTool::Run(arguments, out, err);
  return {status, out.str(), err.str()};
}

TEST(ContentTool, CheckFailsWithOneMessageForOneBrokenFile) {
  Output result = RunTool({"--content", kBrokenContent.string(), "check"});
  EXPECT_NE(result.status, 0);
  // The tool prints paths with forward slashes, hence generic_string. Comparing the whole output
  // also shows that no other file gets a message.
  std::string expected = (kBrokenContent / "templates/Props/Buoy.yaml").generic_string() +
                         ":4: unknown component 'Lanten'; did you mean 'Lantern'?\n";
  EXPECT_EQ(result.out, expected);
}

TEST(ContentTool, CheckPassesOnSoundContent) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "vantorr-sound-content";
  // Leftovers of an interrupted run must go first, since a recursive copy without an overwrite
  // option fails on files that already exist.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(kBrokenContent, folder, std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / "templates/Props/Buoy.yaml");
  Output result = RunTool({"--content", folder.string(), "check"});
  // The output is already held in strings, so the folder can go before the checks.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("1 scenes, 1 templates, 1 data assets, 1 texts, no errors"),
            std::string::npos)
      << result.out;
}

TEST(ContentTool, UnusedListsConcreteComponentsThatNothingUsesOrAdds) {
  Output result = RunTool({"--content", kBrokenContent.string(), "unused"});
  EXPECT_NE(result.out.find("Recorder\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Lantern"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Spark"), std::string::npos) << result.out;
  // A reverse search from position 0 can match only at the very start of the output, which makes
  // this a test for a prefix.
  EXPECT_NE(result.out.rfind("Component\n", 0), 0u) << "the base of all components is not listed";
  EXPECT_EQ(result.out.find("Foghorn"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Signal"), std::string::npos)
      << "a base is in use when a type derived from it is\n"
      << result.out;
  // ShipBell's line ends in "Bell" too, so Bell is searched as a whole line between two line
  // breaks. The break put in front lets it match on the first line as well. Both types are listed
  // because a derived type that is itself unused does not put its base in use.
  EXPECT_NE(("\n" + result.out).find("\nBell\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("ShipBell\n"), std::string::npos) << result.out;
}

TEST(ContentTool, TypesShowFieldsWithTypesDefaultsAndNotes) {
  Output result = RunTool({"types"});
  EXPECT_EQ(result.status, 0);
  // The defaults match the member initialisers and the note after # is the one given in Describe.
  // Each line is searched on its own, so their order is not checked.
  for (const char* line :
       {"Lantern (component, from Component)\n", "  brightness: float = 1  # candela\n",
        "  pattern: Pattern = Steady\n", "  levels: list<int> = [1, 2]\n",
        "  steps: optional<list<int>> = null\n", "  halo: Halo = {size: 1, color: [1, 1, 1, 1]}\n",
        "  Light(int)\n", "Halo (record)\n", "Tuning (data asset)\n"})
    EXPECT_NE(result.out.find(line), std::string::npos) << line << " in\n" << result.out;
}

}  // namespace
}  // namespace engine::sample
