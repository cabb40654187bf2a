#pragma once

// Reports what happens to a level object (spawned, hit, destroyed and how) to the game's
// statistics and scoring.
//
// Only what the world's objects call is declared here so far.

#include "engine/scene/component.h"

namespace game {

class GamePlayStatsScript : public engine::Component {
 public:
  void ReportStatsForDestroyedWithWeapons();
  void ReportStatsForHitByCollision();
};

}  // namespace game
