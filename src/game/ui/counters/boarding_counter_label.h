#pragma once

// The time left before pirates board the ship, "0:42", under the ship's indicator, with a tick
// each second. Under the red marker of a boarding under way it reads that marker's time, so that
// the countdown shows whichever objective the HUD puts first; as that marker turns to point the
// way from the screen's edge, the count stays upright. Crews at work together board her the
// faster, so the clock runs that much faster while more than one is at her rails; a line under
// it then says how many there are.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"
#include "game/ui/hud/optmised_time_to_formatted_string_formatter.h"

namespace engine {
class UILabel;
}

namespace game {

class BoardingEventIndicator;
class StopBoardingObjectiveGamePlayEventIndicator;

class BoardingCounterLabel : public engine::Component {
 public:
  /// The indicator whose time is shown; two levels up when not authored.
  engine::Ref<StopBoardingObjectiveGamePlayEventIndicator> boardingEventIndicator;
  std::string countdownSound;               ///< Audio item of each second's tick.
  engine::Ref<engine::UILabel> crewsLabel;  ///< How many crews are at work; empty for one.
  /// The line for two crews, for three, and so on; the last serves for any more.
  std::vector<TextDatabaseData> crewsTexts;

  void OnCounterUpdated(const std::string& timeString);
  /// Says the crews' line again, in the language now chosen, in the next frame.
  void OnLanguageChanged();

  static void Describe(engine::Type<BoardingCounterLabel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  const float* ShownTime() const;
  int ShownCrews() const;
  void ShowCrews(int crews);

  /// The boarding marker two levels up, read when there is no stop-boarding indicator.
  engine::Ref<BoardingEventIndicator> boardingMarker_;
  OptmisedTimeToFormattedStringFormatter stringFormatter_;
  int shownCrews_ = -1;
};

}  // namespace game
