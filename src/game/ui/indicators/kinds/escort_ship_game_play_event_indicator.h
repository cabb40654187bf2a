#pragma once

// The indicator of an escort: it marks where the escorted ship is going, the end of its route,
// for as long as the escort is under way.

#include "engine/scene/ref.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

namespace game {

class EscortObjectiveTarget;

class EscortShipGamePlayEventIndicator : public GamePlayEventIndicatorWithPlacement {
 public:
  static void Describe(engine::Type<EscortShipGamePlayEventIndicator>& type);

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Ref<EscortObjectiveTarget> escort_;
  bool escortInitialized_ = false;
};

}  // namespace game
