#pragma once

// One row of the result table: an objective's name and how it went, "Completed", "Failed" or a
// percentage, in green, yellow (done, below the best rating) or red.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/objectives/objectives/player_objective_record.h"

namespace game {

class DisplayObjectiveRecord : public engine::Component {
 public:
  PlayerObjectiveRecord playerObjectiveRecord;
  engine::Color successColour{0, 1, 0, 1};
  engine::Color successButNotHighestColour{1, 0.92156863f, 0.015686275f, 1};
  engine::Color failColour{1, 0, 0, 1};

  /// A value 0..1 as the rating column shows it: "25%"; above 200 % it is divided by 100.
  static std::string PercentageText(float value);

  static void Describe(engine::Type<DisplayObjectiveRecord>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::string SuccessText() const;
};

}  // namespace game
