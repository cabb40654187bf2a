// Draws each level off screen, as the game draws it, from spots a player can fly to (beside a fjord
// wall at sea level, behind a headland, at each side of the playable area looking out) and from
// outside the area, where nobody can fly any more, and keeps each picture in the test's
// temporary folder to be looked at. From where a player can fly, no rock is black: every face
// takes the ambient light at least, and nothing beyond the area's sides is a dark mass.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/render/camera.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/level_manager.h"
#include "game/level/rails/playable_area.h"
#include "game/level/registry/level_systems.h"

namespace game {
namespace {

const std::filesystem::path kContent = engine::GameContentFolder();
constexpr glm::ivec2 kSize{1280, 720};
// Darker than this in every channel is black: lit or fogged rock, even in the storm or at night,
// stays well above it, where rock lit by the sun alone stood below it wherever the sun was not.
constexpr int kBlack = 24;
// The share of the picture above the horizon (where the rock and the sky are; below it lies the
// sea, dark in a storm) that may be that dark: the odd pixel at a crease.
constexpr float kMostBlack = 0.01f;
constexpr float kAboveTheHorizon = 0.45f;

struct View {
  const char* name;
  glm::vec3 eye;
  glm::vec3 at;
  bool reachable = true;  ///< Inside the playable area, where a player can be.
};

struct LevelViews {
  const char* level;
  std::vector<View> views;
  /// Opened on its own, the level has objects that ask for the game's statistics before the
  /// main scene is up, and says so.
  bool asksBeforeTheGameIsUp = false;
};

void PrintTo(const LevelViews& views, std::ostream* out) { *out << views.level; }

std::string LevelText(const char* level) {
  // Opened on its own, as a developer opens a level: the main scene comes up beside it.
  return engine::ReadFile(kContent / "scenes" / (std::string(level) + ".yaml")).bytes +
         "\n  - {name: Boot, components: [GameSystemsLoader: {gameManagerState: LevelLoaded}]}\n";
}

// From the middle of each side of the playable area, just inside it at sea level, looking out.
std::vector<View> EdgeViews(const engine::Bounds& area) {
  const glm::vec3 lo = area.min();
  const glm::vec3 hi = area.max();
  const glm::vec3 c = area.center;
  return {{"edge-south", {c.x, 35, lo.z + 20}, {c.x, 90, lo.z - 1500}},
          {"edge-north", {c.x, 35, hi.z - 20}, {c.x, 90, hi.z + 1500}},
          {"edge-west", {lo.x + 20, 35, c.z}, {lo.x - 1500, 90, c.z}},
          {"edge-east", {hi.x - 20, 35, c.z}, {hi.x + 1500, 90, c.z}}};
}

// The share of the black pixels in the top of the picture (rows from the top).
float BlackShare(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
  const std::size_t pixels =
      static_cast<std::size_t>(size.x) *
      static_cast<std::size_t>(static_cast<float>(size.y) * kAboveTheHorizon);
  std::size_t black = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &rgba[i * 4];
    if (p[0] < kBlack && p[1] < kBlack && p[2] < kBlack) ++black;
  }
  return static_cast<float>(black) / static_cast<float>(pixels);
}

class LevelViewsTest : public testing::TestWithParam<LevelViews> {};

TEST_P(LevelViewsTest, NoRockIsBlackFromWhereAPlayerCanFly) {
  const LevelViews& param = GetParam();
  engine::ExpectErrorLog("no level UNKNOWN in the catalogue");
  if (param.asksBeforeTheGameIsUp)
    engine::ExpectErrorLog(
        "LevelStats OnAddLevelObjectToGame will fail as GameSystems are not ready");
  engine::TestScene scene(LevelText(param.level));
  engine::Audio audio(scene.world(), engine::Audio::Output::None);
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  ASSERT_TRUE(scene.Eventually(30, [] { return GameSystems::isReady && LevelSystems::isReady; }));
  scene.RunSeconds(3);
  std::string error;
  auto gl = engine::HeadlessGl::Create(kSize, error);
  if (!gl) GTEST_SKIP() << "no GLES 3 context: " << error;
  engine::Renderer renderer(engine::Renderer::Options{kContent / "shaders"});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  engine::SceneObject& rig = scene.world().CreateObject("ViewCamera");
  engine::Camera& camera = rig.AddComponent<engine::Camera>();
  camera.depth = 100;
  camera.farClip = 20000;
  camera.fieldOfView = 50;
  std::vector<View> views = param.views;
  for (const View& edge : EdgeViews(LevelSystems::LevelManager()->playableArea->Bounds()))
    views.push_back(edge);
  for (const View& view : views) {
    rig.SetPosition(view.eye);
    rig.LookAt(view.at);
    scene.RunTicks(1);
    std::vector<std::uint8_t> rgba;
    glm::ivec2 size;
    renderer.Draw(scene.world(), 1, kSize);
    ASSERT_TRUE(renderer.CapturePixels(scene.world(), rgba, size, 1, &camera));
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                       (std::string(param.level) + "-" + view.name + ".png");
    engine::WritePng(file, rgba, size);
    std::printf("picture: %s\n", file.c_str());
    if (view.reachable) EXPECT_LE(BlackShare(rgba, size), kMostBlack) << view.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelViewsTest,
    testing::Values(LevelViews{"TUTORIAL",
                               {{"wall-inside", {1002, 30, 944}, {1500, 60, 900}},
                                {"wall-outside", {2297, 30, 830}, {1500, 60, 900}, false},
                                {"mountains-outside", {0, 30, -4740}, {0, 300, 1500}, false},
                                {"mountains-inside", {0, 40, -2660}, {0, 300, -3700}, false},
                                {"headland-back", {-420, 30, -950}, {-420, 60, -260}}}},
                    LevelViews{"FIRST_WATCH",
                               {{"wall-inside", {-2008, 30, 687}, {-2500, 60, 600}},
                                {"wall-outside", {-3288, 30, 461}, {-2500, 60, 600}, false},
                                {"mountains-outside", {0, 30, -2640}, {0, 300, 3600}, false},
                                {"mountains-inside", {0, 40, -560}, {0, 300, -1600}, false},
                                {"headland-back", {-900, 30, 7300}, {-900, 60, 8000}}},
                               true},
                    LevelViews{"ICE_LANE",
                               {{"wall-inside", {-2102, 30, 3044}, {-2600, 60, 3000}},
                                {"wall-outside", {-3397, 30, 2930}, {-2600, 60, 3000}, false},
                                {"mountains-outside", {0, 30, -3688}, {0, 300, 3800}, false},
                                {"mountains-inside", {0, 40, -1192}, {0, 300, -2440}, false}},
                               true},
                    LevelViews{"SKY_THIEVES",
                               {{"island-inside", {-1275, 30, 2117}, {-1400, 60, 1900}},
                                {"island-outside", {-1675, 30, 1424}, {-1400, 60, 1900}, false},
                                {"mountains-outside", {2000, 30, -6360}, {2000, 300, 3000}, false},
                                {"mountains-inside", {2000, 40, -3240}, {2000, 300, -4800}, false}},
                               true},
                    LevelViews{"TARROW_CUT",
                               {{"wall-inside", {-560, 30, 1083}, {-1060, 60, 1100}},
                                {"wall-outside", {-1860, 30, 1128}, {-1060, 60, 1100}, false},
                                {"mountains-outside", {0, 30, -5464}, {0, 300, 1400}, false},
                                {"mountains-inside", {0, 40, -3176}, {0, 300, -4320}, false}}},
                    LevelViews{"THE_FLEET",
                               {{"wall-inside", {-2700, 30, 2617}, {-3200, 60, 2600}},
                                {"wall-outside", {-4000, 30, 2572}, {-3200, 60, 2600}, false},
                                {"mountains-outside", {0, 30, -5112}, {0, 300, 3000}, false},
                                {"mountains-inside", {0, 40, -2408}, {0, 300, -3760}, false}},
                               true},
                    LevelViews{"LIGHTHOUSE_RUN",
                               {{"wall-inside", {-358, 30, 2187}, {-850, 60, 2100}},
                                {"wall-outside", {-1638, 30, 1961}, {-850, 60, 2100}, false},
                                {"mountains-outside", {1600, 30, -2988}, {1600, 300, 4500}, false},
                                {"mountains-inside", {1600, 40, -492}, {1600, 300, -1740}, false}}},
                    LevelViews{"WRECKERS_BAY",
                               {{"wall-inside", {-1800, 30, 2000}, {-2300, 60, 2000}},
                                {"wall-outside", {-3100, 30, 2000}, {-2300, 60, 2000}, false},
                                {"mountains-outside", {0, 30, -5712}, {0, 300, 2400}, false},
                                {"mountains-inside", {0, 40, -3008}, {0, 300, -4360}, false}}},
                    LevelViews{"HOMEWARD",
                               {{"wall-inside", {-2500, 30, 3517}, {-3000, 60, 3500}},
                                {"wall-outside", {-3800, 30, 3472}, {-3000, 60, 3500}, false},
                                {"mountains-outside", {0, 30, -4112}, {0, 300, 4000}, false},
                                {"mountains-inside", {0, 40, -1408}, {0, 300, -2760}, false}},
                               true}),
    [](const testing::TestParamInfo<LevelViews>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace game
