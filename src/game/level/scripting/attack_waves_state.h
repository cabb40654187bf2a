#pragma once

// A state that waits until every attack wave on its object and below has ended, won or lost,
// and then changes a target machine, switches itself off, or does nothing.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class AIAttackWaveBaseClass;
class GameObjectStateMachine;

class AttackWavesState : public engine::Component {
 public:
  enum class CompletionBehaviour { JustDisableStateObject = 0, DoNothing = 1, SendChangeState = 2 };

  CompletionBehaviour completionBehaviour = CompletionBehaviour::JustDisableStateObject;
  std::string newStateName;  ///< Empty: the target machine's next state.
  float changeStateAfter = 0;
  engine::Ref<GameObjectStateMachine> targetStateMachine;
  std::vector<engine::Ref<AIAttackWaveBaseClass>> m_waves;  ///< Taken when created.
  bool wavesHaveFinished = false;

  void WavesAreFinished();

  static void Describe(engine::Type<AttackWavesState>& type);

 protected:
  void OnCreate() override;
  void Update() override;
};
ENUM_NAMES(AttackWavesState::CompletionBehaviour, JustDisableStateObject, DoNothing,
           SendChangeState);

}  // namespace game
