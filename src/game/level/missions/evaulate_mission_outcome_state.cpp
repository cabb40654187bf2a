#include "game/level/missions/evaulate_mission_outcome_state.h"

#include "game/core/state_machine/game_object_state_machine.h"
#include "game/level/missions/mission_manager.h"
#include "game/level/registry/level_systems.h"

namespace game {

void EvaulateMissionOutcomeState::Describe(engine::Type<EvaulateMissionOutcomeState>&) {}
REGISTER_COMPONENT(EvaulateMissionOutcomeState, engine::Component);

void EvaulateMissionOutcomeState::OnEnable() { StartRoutine(SummarizeCoroutine()); }

engine::Routine EvaulateMissionOutcomeState::SummarizeCoroutine() {
  MissionManager* missions = LevelSystems::MissionManager();
  if (!missions) co_return;
  // Reached by the sequence, the mission still has to end; reached through `EndMission` (a
  // failure, the debug completion), it has ended already and must not end twice.
  if (missions->state != MissionManager::State::Ended) missions->EndMission();
  co_await engine::Seconds(kSettleSeconds);
  missions->EvaulateMissionOutcome();
  co_await engine::Until([missions] { return missions->missionEvaluated(); });
  co_await engine::Seconds(kSettleSeconds);
  if (GameObjectStateMachine* machine = missions->missionStateFSM.TryGet()) machine->ChangeState();
  co_await engine::NextFrame();
}

}  // namespace game
