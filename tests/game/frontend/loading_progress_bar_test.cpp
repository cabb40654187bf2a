/*
 * Checks two pieces of the loading display. The first test runs a bar in a small scene and reads
 * its value as time passes and after a switch off and on. The second calls Place on a bare marker,
 * with no scene, and compares exact pixel results.
 */
#include "game/frontend/loading/loading_game_marker.h"
#include "game/frontend/loading/loading_progress_bar_script.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_progress_bar.h"

namespace game {
namespace {

TEST(LoadingProgressBar, RestartsFromEmptyOnEachLoadingScreenAndFillsOverTheTweensTime) {
  engine::TestScene scene(R"(
    name: Bar
    components:
      - UIProgressBar: {}
      - UISliderTween: {tweenTime: 1, doneValueThreshold: 0.01, ignoreTimeScale: true}
      - LoadingProgressBarScript: {}
  )");
  auto value = [&] { return scene["Bar"].GetComponent<engine::UIProgressBar>()->value(); };
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(value(), 0.5f, 0.05f);
  scene.RunSeconds(0.6f);
  EXPECT_GT(value(), 0.98f);

  // No tick runs between the switch and the check, so the bar must empty during activation itself,
  // not on a later update.
  scene["Bar"].SetActive(false);
  scene["Bar"].SetActive(true);
  EXPECT_LT(value(), 0.05f);
}

TEST(LoadingGameMarker, PlacesTheMarkerByItsPivotAroundTheMiddleItTurnsAbout) {
  LoadingGameMarker marker;
  marker.position = {0.5f, 0.5f};
  marker.sizeRelativeToScreen = 0.1f;
  marker.pivot = LoadingGameMarker::Pivot::Center;
  LoadingGameMarker::Placement placed = marker.Place({1000, 600}, {64, 64});
  // A tenth of the 1000 wide screen gives 100, and half of that back from (500, 300) gives the
  // corner (450, 250).
  EXPECT_EQ(placed.size, glm::vec2(100, 100));
  EXPECT_EQ(placed.topLeft, glm::vec2(450, 250));
  EXPECT_EQ(placed.center, glm::vec2(500, 300));

  marker.pivot = LoadingGameMarker::Pivot::BottomRight;
  placed = marker.Place({1000, 600}, {128, 64});  // twice as wide: half as tall
  EXPECT_EQ(placed.topLeft, glm::vec2(400, 250));
  // The size is 100 by 50 with its bottom right corner at (500, 300), so the middle moves to (450,
  // 275).
  EXPECT_EQ(placed.center, glm::vec2(450, 275));

  placed = marker.Place({1000, 600}, {64, 128});  // taller than wide keeps its shape
  EXPECT_EQ(placed.size, glm::vec2(100, 200));
}

}  // namespace
}  // namespace game
