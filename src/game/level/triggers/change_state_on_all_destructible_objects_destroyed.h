#pragma once

// Switches its machine when no destructible object is left: at once if the level has none when
// it is enabled, else when the level reports the last one gone.

#include "game/level/triggers/change_state_component_base_class.h"

namespace game {

class ChangeStateOnAllDestructibleObjectsDestroyed : public ChangeStateComponentBaseClass {
 public:
  static void Describe(engine::Type<ChangeStateOnAllDestructibleObjectsDestroyed>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAllDestructibleObjectsDestroyed();
};

}  // namespace game
