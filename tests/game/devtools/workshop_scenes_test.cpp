// Plays the workshop scenes as they are written in the content folder, a few seconds each, and
// checks that every component there really did its job.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_item_table.h"
#include "engine/devgui/dev_gui.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/test_scene.h"
#include "game/core/config/ql_config.h"
#include "game/devtools/labels/on_gui_display_time.h"
#include "game/devtools/scratch/child_render_mesh_bounds.h"
#include "game/devtools/scratch/distance_alpha_tween_test.h"
#include "game/devtools/scratch/evasive_manouver.h"
#include "game/devtools/scratch/level_object_behaviour.h"
#include "game/devtools/scratch/main_menu_manager.h"
#include "game/devtools/scratch/predictive_aim_code.h"
#include "game/devtools/scratch/sine_look_up_texture_generator.h"
#include "game/devtools/testing/convert_player_record.h"
#include "game/world/navigation/simple_propulsion.h"
#include "workshop_scene.h"

namespace game {
namespace {

// The scene is played once, for about 3.5 seconds in all, and the checks read its state at set
// moments of that run. Moving a check across one of the RunSeconds calls changes what it measures.
TEST(WorkshopScenes, TheScratchBenchRunsEveryScratchComponent) {
  // Built before the scene, so that lines logged while the scene loads and starts are caught too.
  LogLines log;
  engine::TestScene scene(Workshop("ScratchBench.yaml"));
  // The game's sounds are there before the scene starts, as in the game.
  engine::Audio audio(engine::World::Get(), engine::Audio::Output::None);
  ASSERT_TRUE(audio.Load(*engine::Assets::Load<engine::AudioItemTable>("audio/items")));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_TRUE(audio.IsPlaying("MyAudioItem"));

  const float dodgerStart = scene["Dodger"].position().x;
  scene["UI/DodgeLeft"].Send("OnClick");
  const glm::vec3 start = scene["Pushed"].position();
  // At 1.5 seconds the hold still has half a second to go, and the exact comparison lets no drift
  // pass. At 3 seconds the push has had about one second to move the object.
  scene.RunSeconds(1.5f);
  EXPECT_EQ(scene["Pushed"].position(), start) << "held still for two seconds";
  scene.RunSeconds(1.5f);
  EXPECT_GT(scene["Pushed"].position().z, start.z + 0.01f) << "pushed away from the anchor";

  EXPECT_GT(scene["Follower"].GetComponent<SimplePropulsion>()->currentVelocity, 0)
      << "the lead closed in: the follower speeds up";
  EXPECT_NE(scene["Follower"].position(), glm::vec3(-60, 0, -30));

  // The angle is measured from the +z axis: the z of a unit vector is the cosine of that angle. At
  // 5 units and 25 degrees the ring lies about 4.53 along z and 2.11 off the axis.
  const glm::vec3 ring = scene["Ring"].position() - scene["Cone"].position();
  EXPECT_NEAR(glm::length(ring), 5, 1e-3f);
  EXPECT_NEAR(glm::degrees(std::acos(glm::normalize(ring).z)), 25, 0.1f)
      << "the beacon lies outside the cone: the ring sits on its edge";

  EXPECT_NEAR(scene["Gun"].GetComponent<PredictiveAimCode>()->timeToImpact, 100 / std::sqrt(300.0f),
              1e-3f);
  EXPECT_NEAR(scene["Fade"].GetComponent<DistanceAlphaTweenTest>()->alpha, 0.5f, 0.05f);
  EXPECT_EQ(scene["Counter"].GetComponent<LevelObjectBehaviour>()->anInt, 25);
  EXPECT_EQ(scene.Find("Gone"), nullptr);
  EXPECT_TRUE(scene["Hidden"].active());
  // Comparing addresses shows that the reference leads to this very object, not to another of the
  // same name.
  EXPECT_EQ(scene["OldMenu"].GetComponent<MainMenuManager>()->MainScreenPanel.TryGet(),
            &scene["OldMenu/Main"]);
  EXPECT_EQ(scene["Notes"].GetComponent<ConvertPlayerRecord>()->dataOut.lastUnlockedLevel, "0");

  // Pushed left for half a second, then it coasts: it moved, and it is off again.
  const auto& dodge = *scene["Dodger"].GetComponent<EvasiveManouver>();
  EXPECT_FALSE(dodge.enabled());
  const float afterPush = scene["Dodger"].position().x;
  EXPECT_LT(afterPush, dodgerStart - 1);
  // Sampled when the push is long over. Half a second later the speed must be the same within
  // 0.001, so a force still acting, or a drag, would show here.
  const float speed = scene["Dodger"].GetComponent<engine::RigidBody>()->velocity().x;
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(scene["Dodger"].GetComponent<engine::RigidBody>()->velocity().x, speed, 1e-3f)
      << "no more force once the push is over";

  const auto& hulls = *scene["Hulls"].GetComponent<ChildRenderMeshBounds>();
  EXPECT_EQ(hulls.childMeshRenderers.size(), 2u);
  EXPECT_NEAR(hulls.worldSpaceBounds.center.x, 0, 0.5f);
  // A box round the two centres alone would be 12 wide, so a larger one must take in the meshes'
  // own width.
  EXPECT_GT(hulls.worldSpaceBounds.size().x, 12) << "it encloses both hulls, 12 apart";
  // Has matches part of a line, so decimals after the 19 do not fail the check.
  EXPECT_TRUE(log.Has("Wall was hit at: 19")) << "the ray meets the wall's near face, 19 units on";

  const engine::DevGui& gui = engine::DevGui::Get();
  EXPECT_TRUE(gui.Shows("Total Camera Count: 2"));
  EXPECT_TRUE(gui.Shows("Current Main Camera: Camera"));
  EXPECT_TRUE(gui.Shows("SideCamera Type/Tag: Untagged"));
  EXPECT_TRUE(std::any_of(gui.shown().begin(), gui.shown().end(), [](const auto& item) {
    return item.text.starts_with("ViewSpace Center: ");
  })) << "the hulls' box is on the overlay";
}

TEST(WorkshopScenes, TheDevToolsBenchKeepsItsGroupAndShowsTheTimeAndTheStrip) {
  engine::TestScene scene(Workshop("DevToolsBench.yaml"));
  scene.RunSeconds(1);
  ASSERT_TRUE(scene.loaded());
  EXPECT_EQ(scene["DevelopmentOnly"].activeSelf(), QLConfig::DevelopmentBuild);
  // In other builds the clock's group is switched off, so there is no running time to compare.
  if (QLConfig::DevelopmentBuild) {
    const float counted =
        scene["DevelopmentOnly/Clock"].GetComponent<OnGuiDisplayTime>()->currentTime;
    EXPECT_NEAR(counted, 1, 0.05f);
    // The same float is formatted the same way, so the overlay must show the clock's present value
    // to the last digit.
    EXPECT_TRUE(engine::DevGui::Get().Shows(fmt::format("Game Time: {}", counted)));
  }
  const auto& strip = scene["LookUp"].GetComponent<SineLookUpTextureGenerator>()->texture;
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width(), 512);
  EXPECT_EQ(strip->height(), 1);
}

}  // namespace
}  // namespace game
