/*
 * Covers three ways in which code and content meet: assets loaded by path through a registered
 * loader, a scene key read by a registered reader, and callback lists built in code. The asset
 * test writes a real file into the data folder, while the others build scenes from text. Loaders
 * and readers are registered before the load that needs them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/scene_settings_readers.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "sample_types.h"

namespace engine::sample {
namespace {

struct Chart {
  std::string text;
};

TEST(Assets, LoadOncePerPathFromTheFolderOfTheirKind) {
  const std::filesystem::path content = DataFolder() / "content";
  std::filesystem::create_directories(content / "charts/sea");
  std::ofstream(content / "charts/sea/north.chart") << "ice";
  SetContentFolder(content);
  int loads = 0;
  Assets::RegisterLoader<Chart>("charts", {".chart"},
                                [&loads](const std::filesystem::path& file, std::string&) {
                                  // Counts real loads, so two requests for one path can be told
                                  // from one shared asset.
                                  ++loads;
                                  std::ifstream stream(file);
                                  auto chart = std::make_shared<Chart>();
                                  stream >> chart->text;
                                  return chart;
                                });

  // The path has neither kind folder nor extension: "sea/north" stands for charts/sea/north.chart,
  // put together from what was registered.
  Asset<Chart> first = Assets::Load<Chart>("sea/north");
  Asset<Chart> second = Assets::Load<Chart>("sea/north");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "ice");
  EXPECT_EQ(first.path(), "sea/north");
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(Assets::Exists<Chart>("sea/north"));
  EXPECT_FALSE(Assets::Exists<Chart>("sea/south"));
  // This would lead back to the very same file, but a path that climbs out of its folder does not
  // count as an asset.
  EXPECT_FALSE(Assets::Exists<Chart>("../charts/sea/north"));

  // The expected error is announced before the load that logs it.
  ExpectErrorLog("no Chart asset 'sea/nort' in charts/; did you mean 'sea/north'?");
  EXPECT_FALSE(Assets::Load<Chart>("sea/nort"));
}

struct Weather {
  float fog = 0;
};

TEST(SceneSettings, AModuleReadsItsOwnKeyOfASceneFile) {
  SceneSettingsReaders::Register(
      "weather", [](Scene& scene, const ContentNode& value, ReadContext& context) {
        // The value of the key goes through the described fields of Halo, so `size: 0.25` ends up
        // in the scene's own settings.
        ReadDescribedFields(TypeOf<Halo>(), &scene.Settings<Halo>(), value, context);
      });
  TestScene scene("roots: [{name: Deck}]\nweather: {size: 0.25}\n");
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(scene.scene()->Settings<Halo>().size, 0.25f);
}

TEST(Callbacks, CodeAddsFindsAndClearsEntries) {
  TestScene scene(
      "{name: Switch, components: [Lantern], children: [{name: Lamp, components: [Lantern]}]}");
  Ref<SceneObject> lamp = &scene["Switch/Lamp"];
  Callbacks callbacks;
  callbacks.Add(lamp, "Light", 2);
  callbacks.Add(&scene["Switch"], "Light", 5);
  ASSERT_NE(callbacks.Find(lamp, "Light"), nullptr);
  // Target and operation must both match; Lamp has an entry, but for Light.
  EXPECT_EQ(callbacks.Find(lamp, "Dim"), nullptr);
  callbacks.Invoke();
  EXPECT_EQ(scene["Switch/Lamp"].GetComponent<Lantern>()->lit, 2);
  EXPECT_EQ(scene["Switch"].GetComponent<Lantern>()->lit, 5);
  // A list is bound anew by clearing it and adding the one call it now makes.
  callbacks.Clear();
  callbacks.Add(&scene["Switch"], "Light", 5);
  callbacks.Invoke();
  EXPECT_EQ(scene["Switch/Lamp"].GetComponent<Lantern>()->lit, 2)
      << "a cleared entry is not called";
  // Light adds to `lit`: 5 from the first Invoke and 5 from the second, while Lamp keeps its 2.
  EXPECT_EQ(scene["Switch"].GetComponent<Lantern>()->lit, 10);
}

}  // namespace
}  // namespace engine::sample
