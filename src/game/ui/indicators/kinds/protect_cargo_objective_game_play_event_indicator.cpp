/*
 * Adds the share of cargo left to the shared target indicator and can write it as a percentage.
 * `Update` calls `Initialize` until the base is initialized, then lets `FollowTarget` run before
 * it copies the level and refreshes the label.
 */
#include "game/ui/indicators/kinds/protect_cargo_objective_game_play_event_indicator.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/objectives/kinds/protect_cargo_objective_target.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

void ProtectCargoObjectiveGamePlayEventIndicator::Describe(
    engine::Type<ProtectCargoObjectiveGamePlayEventIndicator>& type) {
  type.Field("writeCargoLevelToLabel",
             &ProtectCargoObjectiveGamePlayEventIndicator::writeCargoLevelToLabel)
      .Field("cargoLevel", &ProtectCargoObjectiveGamePlayEventIndicator::cargoLevel,
             "0..1, copied from the target");
}
REGISTER_COMPONENT(ProtectCargoObjectiveGamePlayEventIndicator,
                   PlayerObjectiveTargetGameplayEventIndicator);

void ProtectCargoObjectiveGamePlayEventIndicator::Initialize() {
  GamePlayEventIndicatorWithPlacement::Initialize();
  engine::SceneObject* sender = eventSender.TryGet();
  protectCargo_ = sender ? sender->GetComponent<ProtectCargoObjectiveTarget>() : nullptr;
  IndicatorPlacement* where = placement();
  if (protectCargo_ && where) where->SetPointAtGameObject(&protectCargo_->object());
}

void ProtectCargoObjectiveGamePlayEventIndicator::Update() {
  if (!initialized()) {
    Initialize();
    // The frame that initializes does nothing else; following starts with the next one.
    return;
  }
  FollowTarget();
  ProtectCargoObjectiveTarget* target = protectCargo_.TryGet();
  // The HUD's cargo label reads the level from here, so it follows the target.
  if (target) cargoLevel = target->cargoLevel;
  engine::UILabel* text = label.TryGet();
  // A level equal to the last one written is skipped, so the tween below plays once per change and
  // not every frame. The previous level starts at -1, outside 0..1, so the first level gets
  // written.
  if (!writeCargoLevelToLabel || !text || cargoLevel == previousCargoLevel_) return;
  // A level of 0.756 reads 76%. Coming after `FollowTarget`, it replaces the target's name written
  // there at binding.
  text->SetText(std::to_string(engine::RoundToInt(cargoLevel * 100)) + "%");
  if (auto* controller = text->object().GetComponent<UITweenController>())
    controller->PlayForward();
  previousCargoLevel_ = cargoLevel;
}

}  // namespace game
