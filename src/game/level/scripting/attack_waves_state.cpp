/*
 * Polls a fixed list of attack waves every frame and acts once none of them is still pending or
 * running. The list is gathered at creation, and the outcome is chosen by `completionBehaviour`.
 */
#include "game/level/scripting/attack_waves_state.h"

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"

namespace game {

void AttackWavesState::Describe(engine::Type<AttackWavesState>& type) {
  type.Field("completionBehaviour", &AttackWavesState::completionBehaviour,
             "what happens once every wave has ended")
      .Field("newStateName", &AttackWavesState::newStateName, "empty: the next state")
      .Field("changeStateAfter", &AttackWavesState::changeStateAfter)
      .Field("targetStateMachine", &AttackWavesState::targetStateMachine);
}
REGISTER_COMPONENT(AttackWavesState, engine::Component);

void AttackWavesState::OnCreate() {
  m_waves.clear();
  // Taken once, so a wave added below this object later is not waited for.
  for (AIAttackWaveBaseClass* wave : object().GetComponentsInChildren<AIAttackWaveBaseClass>())
    m_waves.emplace_back(wave);
}

// Assumes the waves are over and takes it back at the first one not started or in progress. With
// no waves at all the assumption stands, and the completion runs on the first update.
void AttackWavesState::Update() {
  wavesHaveFinished = true;
  for (const engine::Ref<AIAttackWaveBaseClass>& wave : m_waves) {
    // A wave whose reference has gone empty counts as ended.
    if (!wave) continue;
    if (wave->state == AttackWaveState::NotStarted || wave->state == AttackWaveState::InProgress) {
      wavesHaveFinished = false;
      return;
    }
  }
  WavesAreFinished();
}

void AttackWavesState::WavesAreFinished() {
  switch (completionBehaviour) {
    case CompletionBehaviour::SendChangeState:
      if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) {
        if (newStateName.empty())
          machine->ChangeState();
        else
          machine->ChangeState(newStateName);
      }
      break;
    case CompletionBehaviour::JustDisableStateObject:
      object().SetActive(false);
      break;
    case CompletionBehaviour::DoNothing:
      break;
  }
}

}  // namespace game
