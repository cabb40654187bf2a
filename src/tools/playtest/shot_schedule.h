#pragma once

// When the test pilot saves a picture with `--shots`: every few game seconds, at once when the
// shown screen changes, and once more when the new screen has had a moment to settle (its fade
// gone, its tweens played), so that a screen the pilot leaves soon is still seen whole. Each
// picture's name says what it shows: "shot-0007" for a timed one, "shot-0008-LevelCompleted"
// for a change and "shot-0009-LevelCompleted-settled" for the settled screen.

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class ShotSchedule {
 public:
  static constexpr double kEverySeconds = 5;
  static constexpr double kSettleSeconds = 1.5;

  explicit ShotSchedule(double everySeconds = kEverySeconds, double settleSeconds = kSettleSeconds);

  /// The name of the picture due at this game time (ticks / 60) with this screen shown, or none.
  /// At most one picture is due at a time; a timed one that falls on a change is the change's.
  std::optional<std::string> Due(double seconds, std::string_view screen);

 private:
  std::string Name(std::string_view what);

  double everySeconds_;
  double settleSeconds_;
  double nextTimed_ = 0;
  std::optional<double> settleAt_;  // a changed screen still to be seen settled
  std::string screen_;
  bool seenScreen_ = false;
  int count_ = 0;
};

}  // namespace playtest
