/*
 * Checks fading a model by tweening its renderer's opacity. TweenTo takes a duration and a target;
 * the playback position approaches the target exponentially and opacity is 1 minus that position.
 * The state rests at Start for 0, End for 1 and Idle in between.
 */
#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "engine/testing/test_scene.h"
#include "game/world/effects/tween_mesh_renderer_alpha.h"

namespace game {
namespace {

using engine::TestScene;
using State = TweenMeshRendererAlpha::State;

struct Crate {
  Crate()
      : scene(R"({name: Crate, components: [ModelRenderer, TweenMeshRendererAlpha: {}]})"),
        tween(*scene["Crate"].GetComponent<TweenMeshRendererAlpha>()),
        renderer(*scene["Crate"].GetComponent<engine::ModelRenderer>()) {}
  // Members are initialised in declaration order, so `scene` must stay first: the two references
  // are looked up in it.
  TestScene scene;
  TweenMeshRendererAlpha& tween;
  engine::ModelRenderer& renderer;
};

TEST(TweenMeshRendererAlphaTest, FadesOutOverAboutFourAndAHalfTimesItsDuration) {
  Crate crate;
  EXPECT_EQ(crate.tween.state, State::Start);
  EXPECT_FLOAT_EQ(crate.renderer.opacity, 1);
  crate.tween.TweenTo(1, 1);
  EXPECT_EQ(crate.tween.state, State::Tweening);
  crate.scene.RunSeconds(1);
  EXPECT_NEAR(crate.tween.playbackPosition(), 0.63f, 0.02f);  // 1 - e^-1
  EXPECT_NEAR(crate.renderer.opacity, 0.37f, 0.02f);
  // At 4.2 s the remainder is e^-4.2 ≈ 0.015 and the tween still runs; by 4.8 s it has snapped to
  // exactly 1.
  crate.scene.RunSeconds(3.2f);
  EXPECT_EQ(crate.tween.state, State::Tweening);
  crate.scene.RunSeconds(0.6f);
  EXPECT_EQ(crate.tween.state, State::End);
  EXPECT_FLOAT_EQ(crate.renderer.opacity, 0);
}

TEST(TweenMeshRendererAlphaTest, ANewTargetReplacesTheRunningTween) {
  Crate crate;
  crate.tween.TweenTo(1, 1);
  crate.scene.RunSeconds(0.5f);
  crate.tween.TweenTo(0, 0);  // shown again at once
  crate.scene.RunTicks(2);
  EXPECT_EQ(crate.tween.state, State::Start);
  EXPECT_FLOAT_EQ(crate.renderer.opacity, 1);
  // The extra two seconds would reveal the replaced tween if it were still running.
  crate.scene.RunSeconds(2);
  EXPECT_EQ(crate.tween.state, State::Start);
  EXPECT_FLOAT_EQ(crate.tween.playbackPosition(), 0);

  crate.tween.TweenTo(0.1f, 0.5f);
  crate.scene.RunSeconds(2);
  EXPECT_EQ(crate.tween.state, State::Idle);
  EXPECT_FLOAT_EQ(crate.renderer.opacity, 0.5f);
}

}  // namespace
}  // namespace game
