#pragma once

// Sits on a moving obstacle and, a few times a second while the level is played, has the
// navigation graphs re-scanned inside the obstacle's collider, so that units' paths go round it.

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

class SimpleGraphUpdate : public engine::Component {
 public:
  float frequency = 1;  ///< Updates per second of game time.

  /// The updates asked for so far.
  std::int64_t updatesRequested() const { return _updatesRequested; }

  static void Describe(engine::Type<SimpleGraphUpdate>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _interval = 1;     // game seconds
  double _lastUpdate = 0;  // game time of the last update
  bool _astarExistsInScene = false;
  std::int64_t _updatesRequested = 0;
};

}  // namespace game
