// The authored tug and its formation, sent by a wave to block the escorted ship's lane.

#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/testing/test_scene.h"
#include "game/enemies/boats/tugboat.h"
#include "game/enemies/targets/block_shipping_lane_objective_target.h"
#include "game/enemies/waves/ai_attack_wave_mixed.h"
#include "game/level/missions/mission_manager.h"
#include "wave_scene.h"

namespace game {
namespace {

using engine::SceneObject;

// The ship lies at x -1500 with a maxVelocity of 0, so it can't sail past the obstacle before the
// tug arrives. Its route runs along z 0, while the blocker starts 500 off that line and the spawn
// point lies further out, at z 1200.
TEST(LaneBlockingWave, ATugDragsTheObstacleIntoTheLaneAndGoesHome) {
  engine::TestScene scene(WaveScene(R"(attackType: BlockShippingLane
blockShippingLaneObjectiveTargets: [/Lane]
surfaceSpawnPoints: [/Spawn]
unitMissionCompletionBehaviour: DeSpawn
spawnTicketAllocation: 1)",
                                    R"(- name: Ship
  position: [-1500, 0, 0]
  components:
    - SimplePropulsion: {maxVelocity: 0}
    - WaypointAI: {wayPoints: [/Route/W0, /Route/W1, /Route/W2]}
- name: Route
  children:
    - {name: W0, position: [-1500, 0, 0]}
    - {name: W1, position: [0, 0, 0]}
    - {name: W2, position: [1500, 0, 0]}
- name: Lane
  position: [0, 0, 400]
  components:
    - BlockShippingLaneObjectiveTarget: {completionType: Custom, blocker: /Blocker, dropOffPoint: /DropOff, wayPointAIToBlock: /Ship, pickupSlotDistanceToBlocker: 80, slots: [Slot]}
  children: [{name: Slot}]
- name: DropOff
- name: Blocker
  position: [0, 0, 500]
  components:
    - RigidBody: {isKinematic: true, useGravity: false, freezePositionY: true, freezeRotationX: true, freezeRotationY: true, freezeRotationZ: true}
    - BoxCollider: {size: [30, 10, 30]}
    - DestructibleObject: {maxHealthPoints: 100}
    - CargoContainer: {}
- name: Spawn
  position: [0, 0, 1200]
  rotation: [0, 180, 0]
)"));
  scene.Build();
  engine::NavigationGraphSettings sea;
  sea.min = {-3000, 0, -3000};
  sea.max = {3000, 0, 3000};
  sea.cellSize = 10;
  // The baked sea is 6000 by 6000 in cells of 10, so 600 cells a side. It must hold the spawn
  // point, the blocker and both ends of the route.
  engine::Navigation::Get().Bake({sea});
  // The mission is put in progress by hand before the wave's object is switched on.
  scene["MissionManager"].GetComponent<MissionManager>()->state = MissionManager::State::InProgress;
  auto* wave = scene["MissionManager/Waves"].GetComponent<AIAttackWaveMixed>();
  wave->InitializeWave();
  scene["MissionManager/Waves"].SetActive(true);
  auto* lane = scene["Lane"].GetComponent<BlockShippingLaneObjectiveTarget>();

  // Looked up afresh on each call, so no pointer to a pooled tug is kept between waits. The last
  // wait relies on a pooled tug no longer being found here.
  auto tugs = [&] {
    std::vector<Tugboat*> found;
    for (SceneObject* root : scene.scene()->roots())
      for (auto* tug : root->GetComponentsInChildren<Tugboat>()) found.push_back(tug);
    return found;
  };
  // The empty test must come first, as front() on an empty vector is undefined.
  ASSERT_TRUE(scene.Eventually(60, [&] {
    return !tugs().empty() && tugs().front()->carryingCargo;
  })) << "the obstacle is on the tow line";
  ASSERT_TRUE(scene.Eventually(
      60, [&] { return lane->objectiveTargetState == ObjectiveState::Completed; }));
  // From z 500 to under 150 means a tow of more than 350 towards the route. The sign is dropped,
  // so a little past the line counts as well.
  EXPECT_LT(std::abs(scene["Blocker"].position().z), 150) << "in the lane";
  EXPECT_TRUE(scene.Eventually(90, [&] { return tugs().empty(); })) << "home and pooled";
  EXPECT_TRUE(scene.Eventually(1, [&] { return wave->state == AttackWaveState::Completed; }));
}

}  // namespace
}  // namespace game
