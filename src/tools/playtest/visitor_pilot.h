#pragma once

// The visitor: a person who spends a long evening with the game. Round after round it opens
// every pane of the options and looks at it, switches the language twice (five in turn), drags
// the window to another of three sizes, looks at the high scores and the achievements, and
// flies: the flight school again and again, and every third round the first escort, each for a
// while before it leaves from the pause menu. By the end of its third round it has shown every
// language, size and level that it ever shows; what follows repeats them. Its first round flies the
// flight school to its end, as the game starts it on a first start. It presses what a player
// presses, with the mouse on the menus and the ace's hands in flight, and ends the run when its
// minutes are over.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tools/playtest/ace_pilot.h"
#include "tools/playtest/pilot.h"

namespace engine {
class SceneObject;
}

namespace playtest {

class VisitorPilot : public Pilot {
 public:
  /// `minutes` of game time (ticks / 60, which runs with real time in a window).
  VisitorPilot(FlightHands::Device device, double minutes);
  void Fly(Cockpit& cockpit) override;
  bool endsTheRun() const override { return true; }
  bool done() const override { return done_; }

  /// One errand of a round, in order.
  struct Errand {
    enum class Kind { Options, Board, Resize, Fly };
    Kind kind = Kind::Options;
    std::string what;      ///< The pane, the board's button, or the level.
    std::string language;  ///< For the language pane: the language chosen.
    glm::ivec2 size{0};    ///< For a resize.
    double seconds = 0;    ///< For a flight: game seconds in play before it leaves.
  };
  /// The errands of round `round` (from 0).
  static std::vector<Errand> Round(int round);
  /// Rounds begun.
  int rounds() const { return round_ + 1; }
  /// What it has done, a line an errand, for its report.
  const std::vector<std::string>& diary() const { return diary_; }

  static constexpr const char* kLanguages[] = {"German", "French", "Japanese", "Korean", "English"};
  static constexpr glm::ivec2 kSizes[] = {{960, 540}, {1600, 900}, {1280, 720}};
  /// Game seconds of play in the flight school, and in the level flown every third round.
  static constexpr double kFlightSeconds = 75;
  /// Ticks between two presses on the menus, and that a pane or a board is looked at.
  static constexpr long kPressTicks = 30;
  static constexpr long kLookTicks = 120;
  /// Ticks an errand may take before it is given up, said on stderr.
  static constexpr long kErrandTicks = 60 * 60 * 12;

 private:
  // Each returns true once its errand is done.
  bool Options(Cockpit& cockpit, const Errand& errand);
  bool Board(Cockpit& cockpit, const Errand& errand);
  bool FlyLevel(Cockpit& cockpit, const Errand& errand);
  /// Leaves a level for the menus; true once out of it.
  bool Leave(Cockpit& cockpit);
  /// Back to the title from whatever menu shows.
  void TowardsTitle(Cockpit& cockpit);
  /// Clicks the drawn object whose path ends so; false when none shows.
  bool Click(Cockpit& cockpit, const std::string& pathEnd);
  void Next(Cockpit& cockpit, const std::string& note);

  double minutes_;
  AcePilot ace_;
  int round_ = 0;
  std::vector<Errand> errands_;
  std::size_t errand_ = 0;
  std::int64_t errandSince_ = 0;
  int stage_ = 0;                // how far into the errand it is
  std::int64_t stageSince_ = 0;  // tick at which the stage began
  std::int64_t nextPress_ = 0;
  std::int64_t inPlaySince_ = -1;  // for a flight: the tick its level came into play
  bool clickHeld_ = false;
  bool done_ = false;
  std::vector<std::string> diary_;
};

}  // namespace playtest
