/*
 * Polls the mission every frame and switches the warning and its percentage to match. Mission
 * caches the lookup together with the level it was made for, and Update compares with what is
 * already shown, so an unchanged state costs no activation and no new text. Resetting shownLevel_
 * whenever the warning is off makes the next warning write its label anew.
 */
#include "game/ui/cargo/cargo_level_critical_hud.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "game/level/missions/pirate_attack_mission.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/cargo/cargo_hud_mission.h"

namespace game {

void CargoLevelCriticalHud::Describe(engine::Type<CargoLevelCriticalHud>& type) {
  type.Field("hudObject", &CargoLevelCriticalHud::hudObject, "shown while critical")
      .Field("counterLabel", &CargoLevelCriticalHud::counterLabel);
}
REGISTER_COMPONENT(CargoLevelCriticalHud, engine::Component);

namespace {
constexpr double kSearchAgainSeconds = 1;
}

PirateAttackMission* CargoLevelCriticalHud::Mission() {
  LevelSystems* level = LevelSystems::instance.TryGet();
  const bool newLevel = !searched_ || searchedLevel_.TryGet() != level;
  const double now = engine::Time::realTime();
  // A new level is searched at once, whatever the timer says; within one level a search that fails
  // at 10.0 seconds is repeated from 11.0.
  if (newLevel || (!mission_ && now >= nextSearchTime_)) {
    searched_ = true;
    searchedLevel_ = level;
    nextSearchTime_ = now + kSearchAgainSeconds;
    mission_ = CargoHudMission::Find();
  }
  return mission_.TryGet();
}

void CargoLevelCriticalHud::Update() {
  // The HUD outlives the levels, and a level without a convoy must not switch the warning off
  // for the ones after it. Without a mission only the warning hides.
  PirateAttackMission* mission = Mission();
  engine::SceneObject* warning = hudObject.TryGet();
  bool critical = mission && mission->currentCargoLevel < mission->cargoLevelCriticalThreshold;
  if (warning && warning->activeSelf() != critical) warning->SetActive(critical);
  if (!critical) {
    shownLevel_ = -1;
    return;
  }
  // Cutting the fraction off keeps the number in line with the warning: with a threshold of 20, a
  // level of 19.8 warns and reads 19, where rounding would read 20.
  const int level = static_cast<int>(mission->currentCargoLevel);
  if (level == shownLevel_) return;
  if (engine::UILabel* label = counterLabel.TryGet()) {
    label->SetText(std::to_string(level) + " %");
    // Recorded only when a label is present, so one assigned later still gets its text.
    shownLevel_ = level;
  }
}

}  // namespace game
