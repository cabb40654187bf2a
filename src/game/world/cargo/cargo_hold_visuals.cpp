/*
 * Turns a cargo level or the state of the loading slots into visible and hidden cargo. OnCreate
 * collects the slots and works out how many percent each cargo object stands for. Update copies
 * the ship's level and, when it differs from the level last shown, passes each visual to
 * SetCargoVisibilty.
 */
#include "game/world/cargo/cargo_hold_visuals.h"

#include "engine/scene/field_codec.h"
#include "game/world/cargo/cargo_slot.h"
#include "game/world/effects/tween_mesh_renderer_alpha.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

void CargoHoldVisuals::Describe(engine::Type<CargoHoldVisuals>& type) {
  type.Field("mode", &CargoHoldVisuals::mode)
      .Field("quality", &CargoHoldVisuals::quality)
      .Field("fadeDuration", &CargoHoldVisuals::fadeDuration, "seconds")
      .Field("cargoLevel", &CargoHoldVisuals::cargoLevel, "percent")
      .Field("cargoObjects", &CargoHoldVisuals::cargoObjects, "front first")
      .Field("cargoShip", &CargoHoldVisuals::cargoShip);
}
REGISTER_COMPONENT(CargoHoldVisuals, engine::Component);

void CargoHoldVisuals::OnCreate() {
  if (!cargoShip) return;
  cargoShip = object().GetComponentInParent<CargoShip>();
  if (const CargoShip* ship = cargoShip.TryGet(); ship && !ship->loadingSlots.empty()) {
    // The slots are found through the parent of the first loading slot, so they need to sit under
    // that same parent.
    if (const engine::SceneObject* slot = ship->loadingSlots.front().TryGet();
        slot && slot->parent()) {
      cargoSlots.clear();
      for (CargoSlot* cargoSlot : slot->parent()->GetComponentsInChildren<CargoSlot>(true))
        cargoSlots.emplace_back(cargoSlot);
    }
  }
  // Four objects stand for 25 percent each; an empty list would divide by zero.
  if (!cargoObjects.empty()) m_percentagePerCargoUnit = 100.0f / cargoObjects.size();
}

void CargoHoldVisuals::Update() {
  if (const CargoShip* ship = cargoShip.TryGet()) cargoLevel = ship->cargoLevel;
  if (cargoLevel == _visualisedCargoLevel) return;
  if (mode == Mode::SlotWise) {
    // The level is not recorded here, so this repeats each frame once the level has changed.
    for (const auto& entry : cargoSlots) {
      const CargoSlot* slot = entry.TryGet();
      if (!slot) continue;
      if (engine::SceneObject* visual = slot->visual.TryGet())
        SetCargoVisibilty(*visual, !slot->isEmpty);
    }
    return;
  }
  for (std::size_t j = 0; j < cargoObjects.size(); ++j) {
    // An object shows while the level is above its lower bound. With four objects at level 50 the
    // bounds are 0, 25, 50 and 75, so the first two show; at level 0 none does.
    if (engine::SceneObject* cargo = cargoObjects[j].TryGet())
      SetCargoVisibilty(*cargo, cargoLevel > static_cast<float>(j) * m_percentagePerCargoUnit);
  }
  _visualisedCargoLevel = cargoLevel;
}

void CargoHoldVisuals::SetCargoVisibilty(engine::SceneObject& cargo, bool visible) {
  if (quality == Quality::Disable) {
    cargo.SetActive(visible);
    return;
  }
  // Cargo returns with a duration of zero, while hiding takes fadeDuration. An object without the
  // fade component is left as it is.
  if (TweenMeshRendererAlpha* fade = cargo.GetComponent<TweenMeshRendererAlpha>())
    fade->TweenTo(visible ? 0.0f : fadeDuration, visible ? 0.0f : 1.0f);
}

}  // namespace game
