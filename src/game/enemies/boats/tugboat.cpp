/*
 * Tows an object by adding the tug's own displacement since the last Update to the object's
 * position. LoadCargo, UnloadCargo and DropCargo keep the flag, the object and its optional
 * CargoContainer in step, and tell the container what happens to it. OnEnable loads whatever the
 * field already holds, and OnDisable drops the load.
 */
#include "game/enemies/boats/tugboat.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/world/cargo/cargo_container.h"

namespace game {

void Tugboat::Describe(engine::Type<Tugboat>& type) {
  type.Field("carryingCargo", &Tugboat::carryingCargo)
      .Field("cargoGameObject", &Tugboat::cargoGameObject, "towed from the start")
      .Field("cargoCableLength", &Tugboat::cargoCableLength, "units")
      .Field("winchSpeed", &Tugboat::winchSpeed, "units a second")
      .Operation("UnloadCargo", &Tugboat::UnloadCargo)
      .Operation("DropCargo", &Tugboat::DropCargo);
}
REGISTER_COMPONENT(Tugboat, EnemyBaseClass);

void Tugboat::OnEnable() {
  BaseClassOnEnable();
  // Set before the first Update, or the load would jump by the distance from a stale position.
  _previousPosition = object().position();
  if (engine::SceneObject* towed = cargoGameObject.TryGet()) LoadCargo(towed);
}

void Tugboat::OnDisable() {
  BaseClassOnDisable();
  DropCargo();
}

void Tugboat::LoadCargo(engine::SceneObject* newCargoGameObject) {
  if (!newCargoGameObject) {
    engine::log::Warning("{} Tugboat has been asked to load cargo but the cargo object is null",
                         object().name());
    return;
  }
  cargoGameObject = newCargoGameObject;
  _cargoContainerComponent = newCargoGameObject->GetComponent<CargoContainer>();
  carryingCargo = true;
  // An object without a CargoContainer is still towed, since Update needs only the object itself.
  if (CargoContainer* container = _cargoContainerComponent.TryGet()) container->PickUp(&object());
}

void Tugboat::UnloadCargo() {
  carryingCargo = false;
  if (CargoContainer* container = _cargoContainerComponent.TryGet()) container->Release(&object());
  cargoGameObject = nullptr;
  _cargoContainerComponent = nullptr;
}

void Tugboat::DropCargo() {
  carryingCargo = false;
  CargoContainer* container = _cargoContainerComponent.TryGet();
  if (cargoGameObject && container) container->DropMidAir(&object());
  cargoGameObject = nullptr;
  _cargoContainerComponent = nullptr;
}

void Tugboat::Update() {
  const glm::vec3 here = object().position();
  // A tug going from (0, 0, 0) to (3, 0, 1) takes a load at (-10, 0, 0) to (-7, 0, 1). Turning on
  // the spot does not move the load.
  if (carryingCargo)
    if (engine::SceneObject* towed = cargoGameObject.TryGet())
      towed->SetPosition(towed->position() + (here - _previousPosition));
  // Recorded with or without a load, so that one taken on later starts from the current position.
  _previousPosition = here;
}

}  // namespace game
