#pragma once

// The level's mission, on the mission controller's object: where airborne and surface enemies
// may appear, whether the failure of a mission-critical objective ends the mission, and the
// mission's results once it has been summarised. Mission kinds derive from it and extend its
// enable and disable handlers.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

class Mission : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> airbourneSpawnpoints;
  std::vector<engine::Ref<engine::SceneObject>> surfaceSpawnpoints;
  bool missionCriticalObjectiveFailsLevel = true;
  engine::Ref<engine::SceneObject> completionCutScenePrefab;  ///< A template, or none.
  bool evaluatedAndSummarized = false;
  bool succees = false;        ///< Every mandatory objective succeeded.
  float ExecutionQuality = 0;  ///< 0..1.

  /// A mission-critical objective failed: ends the mission unless this mission goes on.
  void OnMissionCriticalObjectiveFailed();

  static void Describe(engine::Type<Mission>& type);

 protected:
  /// The level's fail text becomes the first line of the failed critical objective's text.
  void TakeFailTextFromFailedObjective();
  // Mission kinds extend these, calling them first: they carry the subscription to the
  // objectives' mission-critical failures.
  void OnEnable() override;
  void OnDisable() override;
};

/// The plain mission.
class BasicMission : public Mission {
 public:
  static void Describe(engine::Type<BasicMission>& type);
};

}  // namespace game
