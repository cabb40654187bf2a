#pragma once

// The cargo ship's radar. It sweeps a wide sphere along the rest of the ship's route, from the
// ship to its current waypoint and then from waypoint to waypoint, one segment a frame, and
// collects the player objective targets whose bodies lie in the way. It numbers them 1, 2, 3...
// in the order the sweep meets them, hands newly found targets to the objective it serves, and
// pushes targets that have left the route to negative priorities. It sits on the ship's
// "Systems"/"PathScanner" child and runs only after `StartScan`, once it has an objective.
//
// | operation (by name) | effect                                              |
// |---------------------|-----------------------------------------------------|
// | StartScan           | starts the scan loop unless it already runs         |
// | StopScan            | ends the loop and switches the radar off            |

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerObjective;
class PlayerObjectiveTarget;
class WaypointAI;

class WaypointAIPathScanner : public engine::Component {
 public:
  using Targets = std::vector<engine::Ref<PlayerObjectiveTarget>>;

  engine::Ref<PlayerObjective> playerObjective;  ///< Receives new targets.
  engine::Ref<WaypointAI> waypointAI;            ///< The ship's navigation.
  float radius = 100;                            ///< Of the swept sphere, units.
  float scaninterval = 0;                        ///< Seconds between scans.
  bool onlyIncludeWhenTargetIsDestructable = false;
  bool scanningEnabled = false;
  std::uint32_t layerMask = 0;  ///< Layer bits swept.

  Targets playerTargetsDetectedInCurrentScan;
  Targets previouslyDetectedPlayerTargets;  ///< Every target ever reported; never cleared.
  Targets playerTargetsDetectedInPreviousScan;
  Targets playerTargetsMissingInCurrentScan;
  Targets newPlayerTargetsDetectedOnLastScan;

  bool restrictTo2D() const;
  bool scanInProgress() const { return m_scanInProgress; }

  void StartScan();
  void StopScan();
  static PlayerObjectiveTarget* ExtractPlayerObjectiveTarget(const engine::SceneObject& object);
  void UpdatePlayerObjectiveWithNewTargets();
  void ProcessScanResults(const std::vector<engine::RaycastHit>& hits);

  static void Describe(engine::Type<WaypointAIPathScanner>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForDependecies();
  engine::Routine ScanTimer();
  engine::Routine Scan();
  engine::Routine ScanToPosition(glm::vec3 from, glm::vec3 to);
  void ReprioritiseMissingTargets();
  bool IsOwnBody(const engine::RaycastHit& hit) const;

  int m_currentWaypointIndex = 0;
  bool m_scanInProgress = false;
  bool m_loopRunning = false;  // one scan loop at a time
  engine::Ref<engine::RigidBody> m_ownRigidbody;
};

}  // namespace game
