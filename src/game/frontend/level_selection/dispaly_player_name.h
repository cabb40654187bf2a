#pragma once

// The player's name in the level selection's summary.

#include "game/frontend/level_selection/table_label.h"

namespace game {

class DispalyPlayerName : public TableLabel {
 public:
  void UpdateText();

  static void Describe(engine::Type<DispalyPlayerName>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
