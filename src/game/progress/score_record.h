#pragma once

// The score of one level, or of a whole game.
//
// Only what the game's core reads is declared here so far.

namespace game {

class ScoreRecord {
 public:
  float playtime = 0;  ///< Seconds.
  /// The stars earned, from the execution quality.
  float GetRating() const;
};

}  // namespace game
