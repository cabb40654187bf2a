#pragma once

// How many achievements the player has earned, "3 of 7", in the level selection's summary.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"

namespace game {

class DisplayAchievmentsCountLabel : public engine::Component {
 public:
  TextDatabaseData sepratorText;  ///< The word between the two numbers.
  std::string m_separator = "of";

  void UpdateLabel();

  static void Describe(engine::Type<DisplayAchievmentsCountLabel>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForTheGame();
};

}  // namespace game
