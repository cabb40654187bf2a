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
  // Reached through `EndMission` (a failure, the debug completion), the mission has ended
  // already: this second call only warns, which is kept as a trace of how the mission ended.
  missions->EndMission();
  co_await engine::Seconds(kSettleSeconds);
  missions->EvaulateMissionOutcome();
  co_await engine::Until([missions] { return missions->missionEvaluated(); });
  co_await engine::Seconds(kSettleSeconds);
  if (GameObjectStateMachine* machine = missions->missionStateFSM.TryGet()) machine->ChangeState();
  co_await engine::NextFrame();
}

}  // namespace game
