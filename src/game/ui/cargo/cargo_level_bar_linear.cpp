/*
 * Keeps a segmented display in step with the rounded cargo level of one bound ship. Binding and
 * enabling push the level at once, and LateUpdate then follows it each frame. The value on show is
 * read back from the LinearEnabler itself, so there is no second copy to keep in step.
 */
#include "game/ui/cargo/cargo_level_bar_linear.h"

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/world/enablers/linear_enabler.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {
constexpr int kFull = 100;
}

void CargoLevelBarLinear::Describe(engine::Type<CargoLevelBarLinear>&) {}
REGISTER_COMPONENT(CargoLevelBarLinear, engine::Component);

void CargoLevelBarLinear::SetCargoShip(CargoShip* ship) {
  cargoShip_ = ship;
  if (ship) UpdateDisplayedCargoLevel(CurrentCargoLevel());
}

int CargoLevelBarLinear::CurrentCargoLevel() const {
  const CargoShip* ship = cargoShip_.TryGet();
  return ship ? engine::RoundToInt(ship->cargoLevel) : kFull;
}

int CargoLevelBarLinear::CurrentDisplayValue() const {
  auto* segments = object().GetComponent<LinearEnabler>();
  return segments ? engine::RoundToInt(segments->inputValue) : 0;
}

void CargoLevelBarLinear::UpdateDisplayedCargoLevel(int newCargoLevel) {
  auto* segments = object().GetComponent<LinearEnabler>();
  // A ship going from 62.4 to 61.8 still rounds to 62, so Display is not called; at 61.3 it gets
  // 61.
  if (segments && CurrentDisplayValue() != newCargoLevel) segments->Display(newCargoLevel);
}

void CargoLevelBarLinear::OnEnable() {
  if (cargoShip_) {
    UpdateDisplayedCargoLevel(CurrentCargoLevel());
  } else if (auto* segments = object().GetComponent<LinearEnabler>()) {
    segments->Display(kFull);
  }
}

void CargoLevelBarLinear::LateUpdate() {
  // Without the ship test a bar whose ship is gone would jump to full, since CurrentCargoLevel
  // then answers 100.
  if (cargoShip_ && CurrentDisplayValue() != CurrentCargoLevel())
    UpdateDisplayedCargoLevel(CurrentCargoLevel());
}

}  // namespace game
