#pragma once

// The player's total of stars in the level selection's summary, by level ratings or by
// objectives, looked at every tenth frame.

#include "engine/scene/enum.h"
#include "game/core/helpers/interwal_update_helper.h"
#include "game/frontend/level_selection/table_label.h"

namespace game {

class DisplayTotalStars : public TableLabel {
 public:
  enum class Mode { BasedOnLevelAverage = 0, BasedOnObjectives = 1 };

  Mode displayMode = Mode::BasedOnLevelAverage;

  static void Describe(engine::Type<DisplayTotalStars>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowCount();

  int _displayedStars = 0;
  InterwalUpdateHelper m_interwalUpdateHelper;
};

ENUM_NAMES(DisplayTotalStars::Mode, BasedOnLevelAverage, BasedOnObjectives);

}  // namespace game
