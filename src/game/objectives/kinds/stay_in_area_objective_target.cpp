#include "game/objectives/kinds/stay_in_area_objective_target.h"

#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/player_script.h"

namespace game {

namespace {

constexpr float kDefaultCountdownSeconds = 10;

}  // namespace

void StayInAreaObjectiveTarget::Describe(engine::Type<StayInAreaObjectiveTarget>& type) {
  type.Field("boundingCollider", &StayInAreaObjectiveTarget::boundingCollider)
      .Operation("AutoSetup", &StayInAreaObjectiveTarget::AutoSetup);
}
REGISTER_COMPONENT(StayInAreaObjectiveTarget, PlayerObjectiveTarget);

bool StayInAreaObjectiveTarget::CheckIfPlayerIsInsideArea() const {
  const engine::Collider* area = boundingCollider.TryGet();
  if (!area) return true;
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  return vehicle && area->bounds().Contains(vehicle->position());
}

bool StayInAreaObjectiveTarget::DisqualificationsInProgress() const {
  if (CheckIfPlayerIsInsideArea()) return false;
  const MissionManager* mission = LevelSystems::MissionManager();
  return mission && (mission->state == MissionManager::State::InProgress ||
                     mission->state == MissionManager::State::ContentComplete);
}

void StayInAreaObjectiveTarget::CustomInitialization() {
  if (objectiveCompletionTime == 0) {
    objectiveCompletionTime = kDefaultCountdownSeconds;
    // The countdown is filled only by a reset; a default set here must fill it too.
    if (currentTime == 0) currentTime = objectiveCompletionTime;
  }
}

void StayInAreaObjectiveTarget::Update() {
  // Only a disqualification that counts starts the target: outside the area before or after the
  // mission, starting would complete at once and cost an attempt every frame.
  if (GameSystems::isReady && objectiveTargetState == ObjectiveState::NotStarted &&
      DisqualificationsInProgress()) {
    InProgress();
  }
}

engine::Routine StayInAreaObjectiveTarget::UpdateInProgressCustomCompletion() {
  while (objectiveTargetState == ObjectiveState::InProgress) {
    if (!DisqualificationsInProgress()) Completed();
    co_await engine::NextFrame();
  }
}

}  // namespace game
