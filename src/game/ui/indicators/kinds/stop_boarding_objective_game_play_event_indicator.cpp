/*
 * Carries the time left before a ship is boarded, on top of the shared target indicator. `Update`
 * calls `Initialize` until the base is initialized; after that it runs `FollowTarget` and copies
 * the remaining time into `currentTime` each frame, where other widgets can read it.
 */
#include "game/ui/indicators/kinds/stop_boarding_objective_game_play_event_indicator.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/objectives/kinds/stop_boarding_objective_target.h"
#include "game/ui/indicators/indicator_placement.h"

namespace game {

void StopBoardingObjectiveGamePlayEventIndicator::Describe(
    engine::Type<StopBoardingObjectiveGamePlayEventIndicator>&) {}
REGISTER_COMPONENT(StopBoardingObjectiveGamePlayEventIndicator,
                   PlayerObjectiveTargetGameplayEventIndicator);

void StopBoardingObjectiveGamePlayEventIndicator::Initialize() {
  GamePlayEventIndicatorWithPlacement::Initialize();
  engine::SceneObject* sender = eventSender.TryGet();
  stopBoarding_ = sender ? sender->GetComponent<StopBoardingObjectiveTarget>() : nullptr;
  IndicatorPlacement* where = placement();
  if (stopBoarding_ && where) where->SetPointAtGameObject(&stopBoarding_->object());
}

void StopBoardingObjectiveGamePlayEventIndicator::Update() {
  if (!initialized()) {
    Initialize();
    return;
  }
  FollowTarget();
  engine::SceneObject* sender = eventSender.TryGet();
  // Looks again when `Initialize` found no target on the sender, so a component that appears later
  // is still picked up.
  if (!stopBoarding_ && sender) stopBoarding_ = sender->GetComponent<StopBoardingObjectiveTarget>();
  // Without a target `currentTime` keeps its last value, and the warning is logged each frame.
  if (StopBoardingObjectiveTarget* target = stopBoarding_.TryGet())
    currentTime = target->remainingTimeUntilBoarded;
  else
    engine::log::Warning("StopBoardingObjectiveGamePlayEventIndicator, no objective target");
}

}  // namespace game
