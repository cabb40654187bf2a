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

  scene["Bar"].SetActive(false);
  scene["Bar"].SetActive(true);
  EXPECT_LT(value(), 0.05f);
}

}  // namespace
}  // namespace game
