#pragma once

// Lets another state machine follow the level into play: when the level is in play, or enters
// it, the machine takes one step of its sequence. It steps once per enabling, so a resume from
// a pause only continues where the machine is.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/level/flow/level_manager.h"

namespace game {

class GameObjectStateMachine;

class ChangeStateBasedOnLevelState : public engine::Component {
 public:
  /// Authored and kept; the step follows entry into play whatever it says.
  LevelState changeOnLevelState = LevelState::Ingame;
  engine::Ref<GameObjectStateMachine> stateMachine;

  static void Describe(engine::Type<ChangeStateBasedOnLevelState>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelStateChanged(LevelState newLevelState);
  void Step();

  bool stepped_ = false;
};

}  // namespace game
