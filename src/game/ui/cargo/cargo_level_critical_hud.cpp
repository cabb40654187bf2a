#include "game/ui/cargo/cargo_level_critical_hud.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/ui/cargo/cargo_hud_mission.h"

namespace game {

void CargoLevelCriticalHud::Describe(engine::Type<CargoLevelCriticalHud>& type) {
  type.Field("hudObject", &CargoLevelCriticalHud::hudObject, "shown while critical")
      .Field("counterLabel", &CargoLevelCriticalHud::counterLabel);
}
REGISTER_COMPONENT(CargoLevelCriticalHud, engine::Component);

void CargoLevelCriticalHud::Update() {
  // Looked up every frame: the HUD outlives the levels, and a level without a convoy must not
  // switch the warning off for the ones after it. Without a mission only the warning hides.
  PirateAttackMission* mission = CargoHudMission::Find();
  engine::SceneObject* warning = hudObject.TryGet();
  bool critical = mission && mission->currentCargoLevel < mission->cargoLevelCriticalThreshold;
  if (warning && warning->activeSelf() != critical) warning->SetActive(critical);
  if (!critical) return;
  if (engine::UILabel* label = counterLabel.TryGet())
    label->SetText(std::to_string(static_cast<int>(mission->currentCargoLevel)) + " %");
}

}  // namespace game
