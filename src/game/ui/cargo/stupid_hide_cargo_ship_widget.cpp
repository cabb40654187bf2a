/*
 * Hides or shows a widget by the displayGUIWidget flag of a friendly cargo ship. LateUpdate finds
 * the ship through the level's list of active friendlies, and Apply compares its flag with
 * hidden_, so that it writes the transparency only when the widget has to change.
 */
#include "game/ui/cargo/stupid_hide_cargo_ship_widget.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void StupidHideCargoShipWidget::Describe(engine::Type<StupidHideCargoShipWidget>& type) {
  type.Operation("Hide", &StupidHideCargoShipWidget::Hide)
      .Operation("Show", &StupidHideCargoShipWidget::Show);
}
REGISTER_COMPONENT(StupidHideCargoShipWidget, engine::Component);

void StupidHideCargoShipWidget::Hide() {
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetAlpha(0);
  hidden_ = true;
}

void StupidHideCargoShipWidget::Show() {
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetAlpha(1);
  hidden_ = false;
}

void StupidHideCargoShipWidget::OnEnable() {
  cargoShip_ = nullptr;
  // No list has a length of -1, so the first LateUpdate with level stats is sure to search.
  prevActiveFriendlies_ = -1;
  Hide();
}

void StupidHideCargoShipWidget::Apply() {
  CargoShip* ship = cargoShip_.TryGet();
  if (!ship) return;
  if (!ship->displayGUIWidget && !hidden_)
    Hide();
  else if (ship->displayGUIWidget && hidden_)
    Show();
}

void StupidHideCargoShipWidget::HookUpCargoShip() {
  LevelStats* stats = LevelSystems::LevelStats();
  if (!stats) return;
  for (const engine::Ref<engine::SceneObject>& friendly : stats->activeFriendlies) {
    engine::SceneObject* object = friendly.TryGet();
    auto* scored = object ? object->GetComponent<GamePlayStatsScript>() : nullptr;
    if (!scored || scored->subType != LevelObjectSubType::CargoShip) continue;
    // The loop goes on after a match, so with several cargo ships the last in the list is the one
    // followed.
    cargoShip_ = object->GetComponent<CargoShip>();
    Apply();
  }
  // No ship to follow: a ship bound later while hidden is not revealed by this.
  if (!cargoShip_) hidden_ = false;
}

void StupidHideCargoShipWidget::LateUpdate() {
  LevelStats* stats = LevelSystems::instance ? LevelSystems::LevelStats() : nullptr;
  if (stats) {
    int friendlies = static_cast<int>(stats->activeFriendlies.size());
    // With a ship in hand the list is searched again only when its length changes, say from 3 to
    // 2; without one it is searched every frame.
    if (!cargoShip_ || friendlies != prevActiveFriendlies_) {
      HookUpCargoShip();
      prevActiveFriendlies_ = friendlies;
    }
  }
  // Runs outside the search, so a flag changed on the ship already held is picked up without a new
  // one.
  Apply();
}

}  // namespace game
