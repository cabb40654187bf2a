/*
 * Writes an indicator's cargo share as a whole percentage and plays a sound when that number
 * changes. The indicator is the authored one or, failing that, the one OnCreate finds on the
 * grandparent. Update compares rounded values, so a drift too small to change the number neither
 * touches the label nor sounds.
 */
#include "game/ui/cargo/cargo_level_label.h"

#include "engine/audio/audio.h"
#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/indicators/kinds/protect_cargo_objective_game_play_event_indicator.h"

namespace game {

void CargoLevelLabel::Describe(engine::Type<CargoLevelLabel>& type) {
  type.Field("protectCargoEventIndicator", &CargoLevelLabel::protectCargoEventIndicator,
             "two levels up when empty")
      .Field("countdownSound", &CargoLevelLabel::countdownSound, "audio item of a change");
}
REGISTER_COMPONENT(CargoLevelLabel, engine::Component);

void CargoLevelLabel::OnCreate() {
  engine::SceneObject* parent = object().parent();
  engine::SceneObject* above = parent ? parent->parent() : nullptr;
  if (!protectCargoEventIndicator && above)
    protectCargoEventIndicator = above->GetComponent<ProtectCargoObjectiveGamePlayEventIndicator>();
}

void CargoLevelLabel::Update() {
  auto* indicator = protectCargoEventIndicator.TryGet();
  auto* label = object().GetComponent<engine::UILabel>();
  if (!indicator || !label) return;
  // A share of 0.496 becomes 49.6 and shows as 50%.
  cargoLevelInPercent = engine::RoundToInt(indicator->cargoLevel * 100);
  // The previous value starts at 0, so a first reading above 0 counts as a change.
  if (cargoLevelInPercent != previousCargoLevel_) {
    label->SetText(std::to_string(cargoLevelInPercent) + "%");
    if (!countdownSound.empty() && engine::Audio::Exists())
      engine::Audio::Get().Play(countdownSound);
  }
  previousCargoLevel_ = cargoLevelInPercent;
}

}  // namespace game
