#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/world_vertex.h"
#include "engine/testing/test_scene.h"
#include "game/world/objects/destructible_object.h"

namespace game {
namespace {

// The authored practice target and iceberg in a level, shot until they break.
TEST(WorldTemplatesTest, TargetsAndIcebergsBreakUnderFireWithTheirEffects) {
  engine::TestScene scene(R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Balloon, position: [0, 80, 0], template: World/TargetBalloon}
- {name: Berg, position: [500, 0, 0], template: World/Iceberg}
)");
  scene.Build();
  const engine::Ref<engine::SceneObject> balloonObject(&scene["Balloon"]);
  const engine::Ref<engine::SceneObject> bergObject(&scene["Berg"]);
  auto& balloon = *scene["Balloon"].GetComponent<DestructibleObject>();
  auto& berg = *scene["Berg"].GetComponent<DestructibleObject>();
  balloon.HitByProjectile(20);
  scene.RunTicks(1);
  EXPECT_TRUE(scene["Balloon/Model"].active());
  balloon.HitByProjectile(20);
  for (int shot = 0; shot < 10; ++shot) berg.HitByProjectile(40);
  scene.RunSeconds(1);
  EXPECT_TRUE(!balloonObject || !balloonObject->active());  // gone, or back in its pool
  EXPECT_TRUE(!bergObject || !bergObject->active());
  EXPECT_NE(scene.Find("LevelObjects/VFX/ExplosionSmall"), nullptr);
  EXPECT_NE(scene.Find("LevelObjects/VFX/IceDebrisExplosion"), nullptr);
}

// A level's systems and a storm, switched off as a level authors it.
constexpr const char* kStormLevel = R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
- {name: Storm, template: World/Thunderstorm}
)";

TEST(WorldTemplatesTest, TheStormDropsBoltsAndFlashesOnceSwitchedOn) {
  engine::TestScene scene(kStormLevel);
  scene.Build();
  const engine::Color calm = engine::RenderSettings::Active().ambientSky;
  scene["Storm"].SetActive(true);
  EXPECT_NE(scene.Find("LevelObjects/VFX/LightningBolt"), nullptr);
  EXPECT_NE(engine::RenderSettings::Active().ambientSky, calm);
  scene.RunSeconds(1);
  EXPECT_EQ(engine::RenderSettings::Active().ambientSky, calm);
}

// The storm's box reaches down to the sea round the whole channel; a boat inside it must still be
// in plain sight, or nothing in the storm could be locked on to.
TEST(WorldTemplatesTest, TheStormHidesNothingFromTheSights) {
  engine::TestScene scene(kStormLevel);
  scene.Build();
  scene["Storm"].SetActive(true);
  scene.RunTicks(2);
  // The sights' line to a boat, with the mask that land and scenery block it with.
  EXPECT_FALSE(engine::Physics::Linecast({0, 40, -300}, {0, 1, 200}, 1).has_value());
}

// Where the flakes of the level's snow are now: the centres of their billboards.
std::vector<glm::vec3> Flakes(const engine::SceneObject& snow) {
  std::vector<engine::WorldVertex> quads;
  for (const engine::ParticleSystem* flakes :
       snow.GetComponentsInChildren<engine::ParticleSystem>())
    flakes->AppendGeometry(quads, {1, 0, 0}, {0, 1, 0});
  std::vector<glm::vec3> centres;
  for (size_t i = 0; i + 3 < quads.size(); i += 4)
    centres.push_back((quads[i].position + quads[i + 2].position) * 0.5f);
  return centres;
}

// The snow fills the air all round the view and ahead of it, not one column, and comes along
// when the camera flies on.
TEST(WorldTemplatesTest, TheSnowFallsAllRoundTheCameraAndGoesWithIt) {
  engine::TestScene scene(R"(
- name: Rig
  position: [0, 40, 0]
  components: [CameraRig: {camera: Camera}]
  children: [{name: Camera, tag: MainCamera, components: [Camera]}]
- {name: Snow, template: World/Snowfall}
)");
  scene.Build();
  scene["Rig/Camera"].GetComponent<engine::Camera>()->SetEnabled(true);
  scene["Snow"].SetActive(true);
  for (const glm::vec3 rig : {glm::vec3(0, 40, 0), glm::vec3(2000, 60, 500)}) {
    scene["Rig"].SetPosition(rig);
    scene.RunSeconds(9);  // longer than a flake lives
    const std::vector<glm::vec3> flakes = Flakes(scene["Snow"]);
    ASSERT_EQ(scene["Snow"].position(), rig);
    ASSERT_GT(flakes.size(), 500u);
    EXPECT_LT(flakes.size(), 5000u);  // thin enough to see through
    int left = 0, right = 0, ahead = 0, behind = 0, belowView = 0;
    for (const glm::vec3& flake : flakes) {
      const glm::vec3 off = flake - rig;
      EXPECT_LT(glm::length(glm::vec2(off.x, off.z - 50)), 200) << "a flake far from the view";
      left += off.x < -40;
      right += off.x > 40;
      ahead += off.z > 80;
      behind += off.z < 0;
      belowView += off.y < 0;
    }
    const int tenth = static_cast<int>(flakes.size()) / 10;
    EXPECT_GT(left, tenth);
    EXPECT_GT(right, tenth);
    EXPECT_GT(ahead, tenth);
    EXPECT_GT(behind, tenth / 2);
    EXPECT_GT(belowView, tenth);  // they fall past the camera
  }
}

}  // namespace
}  // namespace game
