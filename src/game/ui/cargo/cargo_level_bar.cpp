/*
 * Shows the mission's cargo level on a progress bar, full on enable and then refreshed every
 * frame.
 */
#include "game/ui/cargo/cargo_level_bar.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/ui/cargo/cargo_hud_mission.h"

namespace game {

void CargoLevelBar::Describe(engine::Type<CargoLevelBar>&) {}
REGISTER_COMPONENT(CargoLevelBar, engine::Component);

void CargoLevelBar::OnEnable() {
  if (auto* bar = object().GetComponent<engine::UIProgressBar>()) bar->SetValueSilently(1);
}

void CargoLevelBar::Update() {
  PirateAttackMission* mission = CargoHudMission::Find();
  auto* bar = object().GetComponent<engine::UIProgressBar>();
  // The mission keeps a percentage while the bar counts 1 as full, hence the division; with no
  // mission the bar is left as it is.
  if (mission && bar) bar->SetValueSilently(mission->currentCargoLevel / 100);
}

}  // namespace game
