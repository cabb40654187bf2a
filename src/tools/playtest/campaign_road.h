#pragma once

// The way a player takes through the campaign, read off the screens the game shows: on a result
// the game's own suggestion (the continue button), on the sea chart the first open level not yet
// completed, in the chart's order. The road ends where a player could go no further: every open
// level is done, or the level the game would start next has no scene in this build yet.

#include <string>

namespace engine {
class World;
}

namespace playtest {

class Cockpit;

class CampaignRoad {
 public:
  enum class Move {
    Confirm,  ///< Confirm what the screen offers (its focused button, the chart's focus).
    Left,     ///< Move the chart's focus to the nearest level on the left.
    Right,    ///< ... on the right.
    Up,       ///< ... above.
    Down,     ///< ... below.
    Wait,     ///< The screen is not ready for a choice yet.
    End,      ///< Nothing is left on the road.
  };
  struct Step {
    Move move = Move::Confirm;
    std::string level;  ///< The level the step leads to, when it leads to one.
    std::string why;    ///< For `End`: why the road ends there.
  };

  /// What to do next outside play, in the world as it stands.
  static Step Next(Cockpit& cockpit);
  /// On the sea chart: the press that takes the focus towards `levelID`, or confirms it once it
  /// is there; `Wait` off the chart or while it takes no input, `End` when the level is not on
  /// it, not open or out of reach.
  static Step Towards(Cockpit& cockpit, const std::string& levelID);
  /// The level has a scene in the build, so the game can load it.
  static bool HasScene(const engine::World& world, const std::string& levelID);
};

}  // namespace playtest
