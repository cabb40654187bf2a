/*
 * Builds a one-level content folder around real coast models and looks at what
 * WorldEdgesCheck::Run reports about the land and the edge of the playable area. SetUp() copies
 * the models to disk once, while Check() writes the scene from its arguments and the fixture's
 * fields on every call. Each test starts from a layout that passes, or changes one part of it, and
 * searches the joined messages for the expected one.
 */
#include "tools/content/checks/world_edges_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/content/content_library.h"
#include "engine/scene/data_asset.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"

namespace game {
namespace {

// A one-level content folder with the game's own coast models: an island in a bay, the far
// mountains round it and the playable area inside them. Each case changes one thing.
class WorldEdgesCheckTest : public ::testing::Test {
 public:
  // Clears the folder first because copy_file throws when its target exists, as it would after a
  // run that was broken off. The loop also creates models/coast, which the copy of the coarse
  // island relies on.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("vantorr-world-edges-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    for (const char* model : {"coast/island_a", "coast/mountain_ring"}) {
      const std::filesystem::path to = folder / "models" / (std::string(model) + ".glb");
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(
          engine::GameContentFolder() / "models" / (std::string(model) + ".glb"), to);
    }
    // An island whose collider is a coarse grid under its drawn rock, as the coast once had.
    std::filesystem::copy_file(
        std::filesystem::path(__FILE__).parent_path() / "fixtures" / "coarse_island.glb",
        folder / "models" / "coast" / "coarse_island.glb");
    // The sceneFileName here must match scenes/BAY.yaml, the file that Check() writes.
    files["data/Levels/LevelCatalogue.yaml"] =
        "type: LevelStackObject\nlevels:\n  - {name: Bay, levelID: BAY, sceneFileName: BAY}\n";
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  // The area is the box's size and the island its position, both as YAML lists. The box is centred
  // on x and z, so a size of 6000 reaches 3000 to each side; a height of 1000 round a centre of
  // 500 spans 0 to 1000.
  std::vector<std::string> Check(const std::string& area, const std::string& island,
                                 bool mountains = true) {
    std::string scene =
        "roots:\n  - name: PlayableArea\n    components:\n      - BoxCollider: "
        "{enabled: false, center: [0, 500, 0], size: " +
        area + "}\n      - PlayableArea\n  - name: Island\n    position: " + island +
        "\n    components: [ModelRenderer: {model: coast/" + islandModel + "}" +
        (withCollider ? ", MeshCollider: {model: coast/" + islandModel + "}" : "") + "]\n";
    if (mountains)
      scene += "  - {name: Mountains, components: [ModelRenderer: {model: coast/mountain_ring}]}\n";
    // Replaces the scene of an earlier call. The folder itself is not emptied here, since the
    // models copied by SetUp() have to stay.
    files["scenes/BAY.yaml"] = scene;
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((folder / path).parent_path());
      std::ofstream(folder / path, std::ios::binary) << text;
    }
    engine::SetContentFolder(folder);
    engine::DataAssets::ClearCache();
    engine::ContentLibrary library;
    return WorldEdgesCheck::Run(library);
  }

  std::filesystem::path folder;
  std::map<std::string, std::string> files;
  // This and islandModel are read when Check() builds the scene, so a test sets them before the
  // call.
  bool withCollider = true;
  std::string islandModel = "island_a";
};

std::string Joined(const std::vector<std::string>& errors) {
  std::string text;
  for (const std::string& error : errors) text += error + "\n";
  return text;
}

// In the first layout the island at x 500, z 800 lies well within the 3000 reach. In the second
// the area reaches only 1000, and the island's centre at x 2500 is 1500 beyond it.
TEST_F(WorldEdgesCheckTest, PassesAnIslandWithItsColliderInsideTheMountains) {
  EXPECT_EQ(Joined(Check("[6000, 1000, 6000]", "[500, 0, 800]")), "");
  withCollider = false;
  EXPECT_EQ(Joined(Check("[2000, 1000, 2000]", "[2500, 0, 0]")), "")
      << "an island beyond the area needs no collider";
}

TEST_F(WorldEdgesCheckTest, FindsLandWithoutAColliderAndAnAreaThatReachesWhatHasNoBack) {
  struct Case {
    const char* area;
    bool collider;
    bool mountains;
    const char* error;
  };
  // Each case spoils one thing in the passing layout: the first takes the island's collider away,
  // the second widens the area to a reach of 4500 so that it meets the mountains, and the third
  // leaves the mountains out.
  for (const Case& c :
       {Case{"[6000, 1000, 6000]", false, true,
             "scenes/BAY.yaml: Island (coast/island_a) is drawn inside the playable area"},
        Case{"[9000, 1000, 9000]", true, true,
             "scenes/BAY.yaml: Mountains (coast/mountain_ring) is drawn inside the playable area"},
        Case{"[6000, 1000, 6000]", true, false,
             "scenes/BAY.yaml: nothing drawn stands all round the playable area"}}) {
    // Set in every pass, because the fixture's field keeps its value from the case before.
    withCollider = c.collider;
    const std::string errors = Joined(Check(c.area, "[500, 0, 800]", c.mountains));
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
}

TEST_F(WorldEdgesCheckTest, FindsAColliderThatIsNotTheDrawnShape) {
  // The layout is the one that passes with island_a, and renderer and collider still name the same
  // model. The mismatch lies inside the model file, so comparing the names alone would not find
  // it.
  islandModel = "coarse_island";
  const std::string errors = Joined(Check("[6000, 1000, 6000]", "[500, 0, 800]"));
  EXPECT_NE(errors.find("scenes/BAY.yaml: Island (coast/coarse_island) is held by a collider that "
                        "is not its drawn shape"),
            std::string::npos)
      << errors;
}

}  // namespace
}  // namespace game
