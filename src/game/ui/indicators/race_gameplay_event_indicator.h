#pragma once

// The HUD panel of a race: the countdown to the start, then the time left with seconds and
// hundredths and the laps, ticking each second and turning red when time runs short, and at the
// end the completed or the failed panel.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"
#include "game/ui/indicators/game_play_event_indicator.h"

namespace engine {
class UILabel;
}

namespace game {

class RaceObjectiveTarget;

class RaceGameplayEventIndicator : public GamePlayEventIndicator {
 public:
  enum class CountdownType { NumericCountDown, ReadySteadyGo };
  enum class LiteralCountDownState { NotStarted, Ready, Steady, Go };

  float raceFinishedDisplayTime = 1;  ///< Seconds of the completed panel's tween.
  float timeOutDisplayTime = 1;       ///< Seconds of the failed panel's tween.
  CountdownType countdownType = CountdownType::NumericCountDown;
  TextDatabaseData literalCountdownSequenceTextData;  ///< The three words and their voices.
  engine::Color normalCounterColour{0.96f, 0.97f, 0.98f, 1};
  engine::Color criticalCounterColour{0.76f, 0.15f, 0.18f, 1};
  std::string inProgressCounterSoundForSeconds;  ///< Audio item of each second's tick.
  std::string inProgressCounterSoundCritical;    ///< The tick while time runs short.
  engine::Ref<engine::SceneObject> startWidget;
  engine::Ref<engine::SceneObject> inProgressWidget;
  engine::Ref<engine::SceneObject> completedWidget;
  engine::Ref<engine::SceneObject> failedWidget;
  engine::Ref<engine::UILabel> startCountDown;
  engine::Ref<engine::UILabel> timeRemainingSeconds;
  engine::Ref<engine::UILabel> deliminatorLabel;
  engine::Ref<engine::UILabel> timeRemainingHundreds;
  engine::Ref<engine::UILabel> completionTimeLabel;
  engine::Ref<engine::UILabel> currentLapLabel;
  engine::Ref<engine::UILabel> lapsRequiredLabel;

  LiteralCountDownState literalCountDownState = LiteralCountDownState::NotStarted;

  /// "65:07": whole seconds and two-digit hundredths.
  static std::string CompletionTimeText(float seconds);

  static void Describe(engine::Type<RaceGameplayEventIndicator>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Initialize();
  void ShowOnly(engine::SceneObject* panel);
  void NumericCountDown(const RaceObjectiveTarget& race);
  void WordCountDown(const RaceObjectiveTarget& race);
  void Racing(const RaceObjectiveTarget& race);
  void PlayVoice(std::size_t line, bool delayed) const;
  void PlayTween(engine::SceneObject* panel) const;

  engine::Ref<RaceObjectiveTarget> race_;
  bool initialized_ = false;
  std::vector<std::string> words_ = {"Ready", "Steady", "GO!"};
  std::vector<std::string> voices_;
  int previousWholeSeconds_ = 0;
  int previousCountDown_ = -1;
};

ENUM_NAMES(RaceGameplayEventIndicator::CountdownType, NumericCountDown, ReadySteadyGo);
ENUM_NAMES(RaceGameplayEventIndicator::LiteralCountDownState, NotStarted, Ready, Steady, Go);

}  // namespace game
