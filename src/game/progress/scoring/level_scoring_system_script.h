#pragma once

// The older per-level score counter: it counts the player's kills and their base points, with no
// multiplier, and announces the new score. The scoring system has taken over its work; it stays
// so that levels that still carry it keep their counts, and nothing listens to it.

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

class GamePlayStatsScript;

class LevelScoringSystemScript : public engine::Component {
 public:
  bool debug = false;       ///< Logs each new score.
  bool countKills = false;  ///< Authored; the count runs either way.
  int playerScore = 0;      ///< Base points of the kills so far.
  int numberOfKills = 0;
  int distance = 0;  ///< World units; kept for levels that show it.

  static inline engine::Event<int> OnPlayerScoreUpdated;

  static void Describe(engine::Type<LevelScoringSystemScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayerDestroyedAnObject(GamePlayStatsScript* levelObjectStats);
};

}  // namespace game
