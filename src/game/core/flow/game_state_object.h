#pragma once

// The base of every game state: a component on one state object of the game manager's machine.
// Entering the state (its object activated) runs `OnEnterState`, leaving it `OnExitState`.

#include "engine/scene/component.h"

namespace game {

class GameManager;

class GameStateObject : public engine::Component {
 protected:
  virtual void OnEnterState() {}
  virtual void OnExitState() {}

  /// The game manager whose machine this state belongs to.
  GameManager* manager() const;

  void OnEnable() override { OnEnterState(); }
  void OnDisable() override { OnExitState(); }
};

}  // namespace game
