// Plays the workshop scenes of components that no screen or level of the game carries: the score
// and options screens' small helpers, the earlier fade, the stand-alone aircraft with the older
// score counter, and the sea's random floes and route probe. Each test checks, as the scene is
// written in the content folder, that every component there did its job.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/player/flight/aircraft.h"
#include "game/progress/scoring/level_scoring_system_script.h"
#include "game/services/i_social_service.h"
#include "game/services/webview/show_privacy_view.h"
#include "game/ui/screens/old_transition.h"
#include "game/world/enablers/random_mesh_picker.h"
#include "workshop_scene.h"

#include "../screens_service.h"
namespace game {
namespace {

using engine::TestScene;

std::string Text(TestScene& scene, std::string_view path) {
  return scene[path].GetComponent<engine::UILabel>()->text();
}

TEST(WorkshopScenes, TheTableHelpersTitleTheTableOpenTheServiceScreensAndDotTheBuildNumber) {
  // The test keeps its own pointer to the service it registers, so it can read in `opened` what
  // the buttons asked for. Registering it before the scene is built means the components can find
  // it from the start.
  auto service = std::make_shared<ScreensService>();
  DependencyLocator::Register<ISocialService>(service);
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "a build with native screens" : "this desktop build");
    QLConfig::AllowOpenNativeSocialPlatformUI = allowed;
    // The service outlives the pass, so its record has to start empty each time.
    service->opened.clear();
    TestScene scene(Workshop("MenusTableHelpers.yaml"));
    scene.RunTicks(2);
    ASSERT_TRUE(scene.loaded());

    EXPECT_EQ(Text(scene, "Canvas/Title"), "Stars of the coast");
    // The build writes its number into the content; a tree built without git has none.
    if (engine::Resources::TextExists("buildinfo"))
      EXPECT_THAT(Text(scene, "Canvas/BuildNumber"),
                  ::testing::MatchesRegex("[0-9]{2}\\.[0-9]{3}\\.[0-9]+"))
          << "the version's major and minor numbers, then the build's count of commits";
    else
      EXPECT_EQ(Text(scene, "Canvas/BuildNumber"), "00.00 .0000")
          << "the stand-in number, dotted after its 2nd and 5th characters";
    EXPECT_TRUE(ShowPrivacyView::Instance);
    EXPECT_FALSE(scene["Canvas/PolicyLink"].activeSelf()) << "the page itself can be shown here";

    EXPECT_EQ(scene["Canvas/Leaderboards"].activeSelf(), allowed);
    EXPECT_EQ(scene["Canvas/Achievements"].activeSelf(), allowed);
    // The clicks are sent even when the buttons are switched off, and then they must open nothing.
    // When allowed, the record must hold the two screens in the order of these clicks.
    scene["Canvas/Leaderboards"].Send("OnClick");
    scene["Canvas/Achievements"].Send("OnClick");
    scene.RunTicks(1);
    if (allowed)
      EXPECT_EQ(service->opened, (std::vector<std::string>{"leaderboards", "achievements"}));
    else
      EXPECT_TRUE(service->opened.empty());
  }
}

TEST(WorkshopScenes, TheOldFadeLiftsItsCoverOverFiveSecondsEachTimeItComesOn) {
  LogLines log;
  TestScene scene(Workshop("WidgetsOldFade.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  auto& fade = *scene["Canvas/Fade"].GetComponent<OldTransition>();
  const auto alpha = [&] { return scene["Canvas/Fade"].GetComponent<engine::UIPanel>()->alpha; };

  for (int enabling = 0; enabling < 2; ++enabling) {
    SCOPED_TRACE(enabling);
    EXPECT_EQ(fade.state, OldTransition::State::FadingOut);
    EXPECT_TRUE(fade.inProgress);
    // Halfway through 5 seconds the cover is at 1 - 2.5 / 5 = 0.5. That leaves 2.5 seconds, which
    // the wait of up to 3 covers.
    scene.RunSeconds(2.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.05f) << "halfway through the lift";
    ASSERT_TRUE(scene.Eventually(3, [&] { return fade.state == OldTransition::State::Hidden; }));
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(fade.inProgress);
    EXPECT_FALSE(fade.transitionIsVisible);
    scene["Canvas/Fade"].SetActive(false);
    scene["Canvas/Fade"].SetActive(true);
    // No tick runs between switching on and this check, so the cover has to be full at once, not a
    // frame later.
    EXPECT_FLOAT_EQ(alpha(), 1) << "covered again as it comes on";
  }
  // Three starts for two rounds: one as the scene loads and one at the end of each round, the last
  // of which is not played out. Count compares whole lines, so the spacing matters.
  EXPECT_EQ(log.Count("Transition on: Fade FadeOut Started Duration: 5  NO Callback"), 3);
}

TEST(WorkshopScenes, TheOldAircraftStartsAgainAfterACrashAndTheOldCounterAddsUpTheBalloons) {
  LogLines log;
  TestScene scene(Workshop("FlightOldAircraft.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  engine::SceneObject& plane = scene["Aircraft"];
  auto& craft = *plane.GetComponent<aircraft>();
  EXPECT_EQ(craft.currentHealthPoints, 10);
  EXPECT_TRUE(craft.primaryWeaponScript);
  EXPECT_EQ(craft.player.TryGet(), &plane) << "it is the one tagged Player";

  scene.RunSeconds(0.5f);
  ASSERT_GT(plane.position().z, 1) << "its engine pushes it north";
  ASSERT_TRUE(craft.targetRayCastHitPoint().collider);
  EXPECT_EQ(&craft.targetRayCastHitPoint().object(), &scene["Cliff"]) << "it looks ahead";

  ASSERT_TRUE(scene.Eventually(5, [&] { return log.Has("You crashed!!"); }));
  EXPECT_TRUE(log.Has("Player Respawned"));
  EXPECT_LT(plane.position().z, 1) << "back at the runway end";

  // 11 is one more than the 10 points of health. The health is read with no tick in between, so
  // the call itself must bring it back to full.
  craft.VehicleDamage(11);
  EXPECT_TRUE(log.Has("You got shot down"));
  EXPECT_EQ(craft.currentHealthPoints, 10);

  auto& counter = *scene["Score"].GetComponent<LevelScoringSystemScript>();
  engine::SceneObject& near = scene["Balloons/Near"];
  engine::SceneObject& far = scene["Balloons/Far"];
  EXPECT_EQ(counter.playerScore, 0);
  // One hit of 30 brings the near balloon down, while the far one survives 10 and falls at 20
  // more. The score goes from 0 to 50 and then to 125, so the far one adds 75.
  near.Send("HitByProjectile", 30);
  far.Send("HitByProjectile", 10);
  EXPECT_EQ(counter.numberOfKills, 1) << "the far one still floats";
  // Taken while the balloon still exists: the Ref turns false once the object is gone, when the
  // plain reference `far` could no longer be used.
  const engine::Ref<engine::SceneObject> farBalloon(&far);
  far.Send("HitByProjectile", 20);
  scene.RunTicks(1);
  EXPECT_FALSE(farBalloon) << "brought down";
  EXPECT_EQ(counter.numberOfKills, 2);
  EXPECT_EQ(counter.playerScore, 125);
  EXPECT_TRUE(log.Has("Player Score: 50"));
  EXPECT_TRUE(log.Has("Player Score: 125"));
}

TEST(WorkshopScenes, TheFloesTakeModelsFromTheirListsAndTheProbeDrawsToThePatrolRoute) {
  TestScene scene(Workshop("WorldFloesAndRouteProbe.yaml"));
  scene.RunTicks(1);
  ASSERT_TRUE(scene.loaded());
  const auto model = [&](std::string_view path) {
    return scene[path].GetComponent<engine::ModelRenderer>()->model.get();
  };
  // The list of F0 stands for all three floes, so F1 and F2 must offer the same models.
  const auto& list = scene["Floes/F0"].GetComponent<RandomMeshPicker>()->meshes;
  std::set<const engine::Model*> offered;
  for (const auto& mesh : list) offered.insert(mesh.get());
  std::set<const engine::Model*> shown;
  for (int dressing = 0; dressing < 10; ++dressing) {
    for (const char* floe : {"Floes/F0", "Floes/F1", "Floes/F2"}) {
      EXPECT_TRUE(offered.count(model(floe))) << floe << " wears a model of its list";
      shown.insert(model(floe));
    }
    EXPECT_EQ(model("Floes/Lone"),
              scene["Floes/Lone"].GetComponent<RandomMeshPicker>()->meshes[0].get());
    // Switching the parent off and on makes the floes below it pick again.
    scene["Floes"].SetActive(false);
    scene["Floes"].SetActive(true);
  }
  EXPECT_EQ(shown, offered) << "every model of the list turns up, the last one too";

  // The buoy starts 40 west of the first leg (x = 0, z 40..140) and drifts east at 10 a second.
  engine::DebugLines::Clear();
  scene.RunTicks(1);
  ASSERT_EQ(engine::DebugLines::count(), 1u);
  engine::DebugLines::Entry line = engine::DebugLines::entries().front();
  EXPECT_EQ(line.from, scene["Probe"].position());
  // The nearest point of the first leg lies square across from the probe, so the 80 is also the
  // probe's own z.
  EXPECT_EQ(line.to, glm::vec3(0, 0, 80));
  EXPECT_EQ(line.color, glm::vec4(0, 1, 0, 1));

  // Once it is further from the first leg than from the second (z = 140), it points north.
  scene.RunSeconds(11.5f);
  engine::DebugLines::Clear();
  scene.RunTicks(1);
  ASSERT_EQ(engine::DebugLines::count(), 1u);
  line = engine::DebugLines::entries().front();
  // The run of 11.5 seconds has taken the probe from x = -40 to about 75. The first leg is then 75
  // away and the second 140 - 80 = 60, so the line changes legs at x = 60, after about 10 seconds.
  ASSERT_GT(line.from.x, 60);
  EXPECT_NEAR(line.to.x, line.from.x, 1e-3f);
  EXPECT_EQ(line.to.z, 140) << "on the second leg now";
}

}  // namespace
}  // namespace game
