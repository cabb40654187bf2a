/*
 * Exercises a content library in two roles: as the scene provider of a world, fed with scene text
 * held in memory, and as a template lookup over a folder on disk that a bundle extends. The first
 * test goes from build list to loaded scene; the second writes its own template file first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "sample_types.h"

namespace engine::sample {
namespace {

TEST(ContentLibrary, TheWorldLoadsScenesByTheirPlaceInTheBuildList) {
  World world;
  ContentLibrary library;
  library.AddSceneText("build", "scenes: [Loader, Main]\n");
  library.AddSceneText("Loader", "roots: []\n");
  library.AddSceneText("Main", "roots: [{name: Sea, components: [Recorder]}]\n");
  world.SetSceneProvider(&library);
  EXPECT_EQ(world.buildList(), (std::vector<std::string>{"Loader", "Main"}));

  // The index counts from zero, so 1 picks Main. The next tick completes the load, not this call.
  std::shared_ptr<SceneOperation> load = world.LoadScene(1, LoadMode::Single);
  EXPECT_FALSE(load->done());
  world.Tick();
  ASSERT_TRUE(load->done());
  ASSERT_NE(load->scene(), nullptr);
  EXPECT_EQ(load->scene()->name(), "Main");
  EXPECT_EQ(load->scene()->buildIndex(), 1);
  ASSERT_EQ(load->scene()->roots().size(), 1u);
  EXPECT_TRUE(load->scene()->roots()[0]->active());
  EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Create Sea", "Enable Sea"}));
  // The library is destroyed before the world, so the world has to let go of its pointer first.
  world.SetSceneProvider(nullptr);
}

TEST(ContentLibrary, ABundleAddsItsFolderToWhatIsSearched) {
  const std::filesystem::path content = DataFolder() / "content";
  std::filesystem::create_directories(content / "bundles/north/templates/Ice");
  std::ofstream(content / "bundles/north/templates/Ice/Floe.yaml") << "name: Floe\n";
  ContentLibrary library(content);

  EXPECT_FALSE(library.TemplateExists("Ice/Floe"));
  EXPECT_FALSE(library.LoadBundle("south"));
  // Taken from content/bundles, this path leads back to the north folder made above, so the
  // refusal is about the path's form, not a missing folder.
  EXPECT_FALSE(library.LoadBundle("../bundles/north"));
  EXPECT_TRUE(library.LoadBundle("north"));
  ASSERT_TRUE(library.TemplateExists("Ice/Floe"));
  SceneObject* floe = library.LoadTemplate("Ice/Floe");
  ASSERT_NE(floe, nullptr);
  EXPECT_EQ(floe->name(), "Floe");
  EXPECT_EQ(library.LoadTemplate("Ice/Floe"), floe);
}

}  // namespace
}  // namespace engine::sample
