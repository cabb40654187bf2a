#pragma once

// The indicator of a boat to tag: it follows the boat and shows, round it, how much of the hold
// of the lock is still to do.

#include "engine/scene/ref.h"
#include "game/ui/indicators/game_play_event_indicator_with_placement.h"

namespace game {

class LinearEnabler;
class TagObjectiveTarget;

class TagObjectiveIndicator : public GamePlayEventIndicatorWithPlacement {
 public:
  engine::Ref<LinearEnabler> timerWidgetEnabler;  ///< Segments of the hold still to do.

  static void Describe(engine::Type<TagObjectiveIndicator>& type);

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void SetTimerAlpha(float alpha);

  engine::Ref<TagObjectiveTarget> tagObjectiveTarget_;
};

}  // namespace game
