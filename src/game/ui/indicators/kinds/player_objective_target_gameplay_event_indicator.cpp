/*
 * Ties an indicator to the `PlayerObjectiveTarget` on its event sender and reports it as not
 * needed when the sender is gone or the target is completed. `FollowTarget` does the work of each
 * frame: it binds the target once, sets label, fade and placement at that moment, then passes on
 * the target's bounds and checks its state. It is separate from `Update` so that derived
 * indicators can call it before they add their own values.
 */
#include "game/ui/indicators/kinds/player_objective_target_gameplay_event_indicator.h"

#include "engine/animation/tween_alpha.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/indicators/indicator_placement.h"

namespace game {

void PlayerObjectiveTargetGameplayEventIndicator::Describe(
    engine::Type<PlayerObjectiveTargetGameplayEventIndicator>& type) {
  type.Field("boundingBoxPadding", &PlayerObjectiveTargetGameplayEventIndicator::boundingBoxPadding)
      .Field("useObjectivTargetName",
             &PlayerObjectiveTargetGameplayEventIndicator::useObjectivTargetName,
             "the label shows the target's indicator text")
      .Field("label", &PlayerObjectiveTargetGameplayEventIndicator::label)
      .Field("indicatorSprite", &PlayerObjectiveTargetGameplayEventIndicator::indicatorSprite)
      .Operation("OverrideIndicatorText",
                 &PlayerObjectiveTargetGameplayEventIndicator::OverrideIndicatorText);
}
REGISTER_COMPONENT(PlayerObjectiveTargetGameplayEventIndicator,
                   GamePlayEventIndicatorWithPlacement);

void PlayerObjectiveTargetGameplayEventIndicator::OnEnable() {
  GamePlayEventIndicatorWithPlacement::OnEnable();
  engine::UILabel* text = label.TryGet();
  // Clears the text left from an earlier use, so that it does not show before the new target is
  // bound. After a pause the text is kept, because the binding that writes it does not run again.
  if (useObjectivTargetName && text && !hiddenWithTheHud_) text->SetText("");
  hiddenWithTheHud_ = false;
}

void PlayerObjectiveTargetGameplayEventIndicator::OnDisable() {
  GamePlayEventIndicatorWithPlacement::OnDisable();
  // Hidden with the whole HUD (a pause) it keeps the target's text for when it comes back.
  hiddenWithTheHud_ = object().activeSelf();
}

void PlayerObjectiveTargetGameplayEventIndicator::OnDestroy() {
  playerObjectiveTarget_ = nullptr;
  eventSender = nullptr;
}

void PlayerObjectiveTargetGameplayEventIndicator::OverrideIndicatorText(
    const std::string& newText) {
  // With the flag off, neither binding a target nor enabling the indicator again overwrites the
  // text given here.
  useObjectivTargetName = false;
  if (engine::UILabel* text = label.TryGet()) text->SetText(newText);
}

void PlayerObjectiveTargetGameplayEventIndicator::Update() { FollowTarget(); }

void PlayerObjectiveTargetGameplayEventIndicator::FollowTarget() {
  engine::SceneObject* sender = eventSender.TryGet();
  if (!sender) {
    engine::log::Info("event sender is null");
    SendOnIndicatorNotNeededEvent();
    return;
  }
  IndicatorPlacement* where = placement();
  if (!playerObjectiveTarget_) {
    playerObjectiveTarget_ = sender->GetComponent<PlayerObjectiveTarget>();
    // The label is written once, at binding. The fade's delay is chosen so that the fade ends
    // together with the display time: 5 seconds of display and a fade lasting 1 give a delay of 4.
    if (PlayerObjectiveTarget* target = playerObjectiveTarget_.TryGet()) {
      engine::UILabel* text = label.TryGet();
      if (useObjectivTargetName && text) text->SetText(target->IndicatorText());
      // The text fades out once its display time is over.
      if (auto* fade = text ? text->object().GetComponent<engine::TweenAlpha>() : nullptr)
        fade->delay = target->indciatorTextDisplayTime - fade->duration;
      if (where) {
        where->SetPointAtGameObject(&target->object());
        where->SetVisibilityFlagToTrue();
      }
    }
  }
  PlayerObjectiveTarget* target = playerObjectiveTarget_.TryGet();
  if (!target) {
    engine::log::Warning("m_playerObjectiveTarget is null on: {}", object().name());
    return;
  }
  // Copied each frame rather than at binding, so the frame on screen keeps up with bounds that
  // move or change size.
  if (target->useBounds && where) {
    where->viewSpacePadding = target->viewSpacePadding;
    where->useBounds = true;
    where->worldSpaceBounds = target->Bounds();
  }
  if (target->objectiveTargetState == ObjectiveState::Completed) SendOnIndicatorNotNeededEvent();
}

}  // namespace game
