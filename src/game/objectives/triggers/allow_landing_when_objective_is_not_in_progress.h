#pragma once

// Opens a spawn point for landing while an objective waits to start and closes it while the
// objective runs, so that the player lands only between attempts. With
// `objectiveMustHaveBeenCompletedOnce` it starts doing so only after the objective's next
// completion.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerObjective;
class PlayerSpawnPoint;

class AllowLandingWhenObjectiveIsNotInProgress : public engine::Component {
 public:
  engine::Ref<PlayerObjective> objectiveToCheck;
  engine::Ref<PlayerSpawnPoint> spawnPointToControl;
  bool objectiveMustHaveBeenCompletedOnce = false;
  bool _enableCheck = false;

  static void Describe(engine::Type<AllowLandingWhenObjectiveIsNotInProgress>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPlayerObjectiveComplete(PlayerObjective* objective);
};

}  // namespace game
