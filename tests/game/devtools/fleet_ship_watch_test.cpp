// The look at an objective's ship that the fleet's convoy plays: the flare that her captain fires
// climbs in her own frame, found through the objective.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/objectives/objectives/player_objective.h"
#include "game/world/paths/proxy_path_animator.h"
#include "game/world/ships/cargo_ship.h"

namespace game {
namespace {

constexpr const char* kWatch = R"(
- name: Carrier
  template: Ships/CargoShip
  position: [500, 0, 1000]
  rotation: [0, 30, 0]
- {name: Objective, components: [PlayerObjective: {}]}
- name: Cue
  active: false
  components:
    - DisplayPlayerObjectiveCutScene: {playerObjectiveToInsert: /Objective,
                                       cutSceneGameObjectPrefab: {template: Ships/FleetShipWatch}}
)";

TEST(FleetShipWatch, TheCaptainsFlareClimbsBesideTheObjectivesShip) {
  // Without the main scene the captain's line has no text database and no HUD to show in.
  engine::ExpectErrorLog("Display time is Null or has no entries");
  engine::ExpectErrorLog("No GameSystems Instance Present: Subtitle");
  engine::TestScene scene(kWatch);
  scene.RunTicks(1);
  engine::SceneObject& carrier = scene["Carrier"];
  scene["Objective"].GetComponent<PlayerObjective>()->cargoShip = carrier.GetComponent<CargoShip>();
  scene["Cue"].SetActive(true);
  scene.RunSeconds(1.5f);

  const auto& flare = *scene["Cue/FleetShipWatch/Shot/Flare"].GetComponent<ProxyPathAnimator>();
  EXPECT_EQ(flare.externalTargetTransform.TryGet(), &carrier);
  ASSERT_TRUE(flare.animationIsPlaying()) << "fired as the captain speaks";
  const engine::SceneObject& climbing = *flare.proxy()->FindChild("Flare");
  const glm::vec3 light = scene["Cue/FleetShipWatch/Shot/Flare/Light"].position();
  EXPECT_LT(glm::distance(light, carrier.TransformPoint(climbing.localPosition())), 0.01f);
  EXPECT_GT(light.y, 44) << "above her bridge";
}

}  // namespace
}  // namespace game
