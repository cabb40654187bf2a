#pragma once

// How an objective's heading shows on the HUD's banner: when, for how long, how often, and with
// which text.

#include <string>

#include "engine/scene/component.h"
#include "game/core/text/text_database_data.h"
#include "game/objectives/targets/player_objective_target.h"

namespace game {

class ObjectiveHeaderWidgetDisplaySettings : public engine::Component {
 public:
  PlayerObjectiveTarget::ObjectiveWidgetDisplayMode objectiveHeaderDisplayMode =
      PlayerObjectiveTarget::ObjectiveWidgetDisplayMode::DontDisplay;
  float headerTextDisplayTime = 2;  ///< Seconds.
  float headerCoolDownTime = 10;    ///< Seconds.
  TextDatabaseData localizedHeaderText;

  /// The first line of the heading's entry; none without an entry.
  std::string HeaderText() const;

  static void Describe(engine::Type<ObjectiveHeaderWidgetDisplaySettings>& type);
};

}  // namespace game
