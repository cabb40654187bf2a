#pragma once

// Switches its machine when the level reports that no enemy is left. It waits for the news and
// does not look by itself: the news repeats at every entry or exit of a level object in play.

#include "game/level/triggers/change_state_component_base_class.h"

namespace game {

class ChangeStateOnAllEnemiesDestroyed : public ChangeStateComponentBaseClass {
 public:
  static void Describe(engine::Type<ChangeStateOnAllEnemiesDestroyed>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAllEnemiesDestroyed();
};

}  // namespace game
