#pragma once

// A row of stars that shows a level's rating: the level just played, a saved level, the whole
// game so far, or a record given to it. The stars are segments of a `LinearEnabler` beside it.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/progress/score_record.h"

namespace game {

class ProgressMapIcon;

class LevelRatingStars : public engine::Component {
 public:
  enum class Mode {
    Level,
    LevelNumber,
    GameSession,
    Historical,
    UseAssignedScoreRecord,
    FetchFromProgressMapIcon,
  };
  enum class DisplayBehaviour { AlwaysCountUp, CountIfChanged, JustDisplay };

  ScoreRecord scoreRecordToDisplay;
  Mode mode = Mode::Level;
  int levelNumberOverride = 1;  ///< The saved level shown in `LevelNumber` mode, from 1.
  DisplayBehaviour displayBehaviour = DisplayBehaviour::AlwaysCountUp;

  /// The enabler's value for a rating 0..1: the share of the stars to light, in per cent.
  static int StarValue(float rating);
  void UpdateStars();

  static void Describe(engine::Type<LevelRatingStars>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForGameSystems();
  engine::Routine FetchFromIcon();
  void SetUp();
  void SetAlpha(float alpha);
  bool hasRecord_ = false;
  // The waypoint of the sea chart this row of stars sits on, if any.
  engine::Ref<ProgressMapIcon> m_progressMapIcon;
};

ENUM_NAMES(LevelRatingStars::Mode, Level, LevelNumber, GameSession, Historical,
           UseAssignedScoreRecord, FetchFromProgressMapIcon);
ENUM_NAMES(LevelRatingStars::DisplayBehaviour, AlwaysCountUp, CountIfChanged, JustDisplay);

}  // namespace game
