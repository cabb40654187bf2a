#pragma once

// Turns a number of seconds into minutes and two-digit seconds ("1:15") for the HUD's
// countdowns, and tells its listeners only when the shown text changes, so that a label is not
// rewritten every frame.

#include <string>

#include "engine/scene/event.h"

namespace game {

class OptmisedTimeToFormattedStringFormatter {
 public:
  /// Raised with the new text when the shown minute or second changes.
  engine::Event<const std::string&> OnCounterUpdated;
  std::string formattedString;  ///< The text made last.

  void SetCurrentTime(float time);
  /// The text for `time`, made every call, without an event.
  static std::string FormatTime(float time);

 private:
  int previousSeconds_ = -1;
  int previousMinutes_ = -1;
};

}  // namespace game
