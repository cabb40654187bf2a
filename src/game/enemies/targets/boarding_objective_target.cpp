/*
 * Swaps the ship's look when boarding completes and restores it on disabling. OnCreate records the
 * hull's materials and prepares a second list with one slot replaced; Completed and OnDisable then
 * only apply one list or the other and show or hide the pirate objects.
 */
#include "game/enemies/targets/boarding_objective_target.h"

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

// An empty list changes nothing, which covers a hull that was missing when the materials were to
// be recorded.
void Apply(engine::ModelRenderer& mesh,
           const std::vector<std::shared_ptr<engine::Material>>& materials) {
  for (std::size_t slot = 0; slot < materials.size(); ++slot)
    mesh.SetSharedMaterial(slot, materials[slot]);
}

}  // namespace

void BoardingObjectiveTarget::Describe(engine::Type<BoardingObjectiveTarget>& type) {
  type.Field("cargoShip", &BoardingObjectiveTarget::cargoShip)
      .Field("boatMesh", &BoardingObjectiveTarget::boatMesh)
      .Field("overrideMaterial", &BoardingObjectiveTarget::overrideMaterial, "colour")
      .Field("materialSlotToOverride", &BoardingObjectiveTarget::materialSlotToOverride)
      .Field("customPirateGameObjects", &BoardingObjectiveTarget::customPirateGameObjects);
}
REGISTER_COMPONENT(BoardingObjectiveTarget, AIObjectiveTarget);

void BoardingObjectiveTarget::OnCreate() { KeepMaterials(); }

void BoardingObjectiveTarget::KeepMaterials() {
  engine::ModelRenderer* mesh = boatMesh.TryGet();
  // Recording happens once, so the boarded look can never be stored as the original one.
  if (_materialsKept || !mesh) return;
  const auto shared = mesh->sharedMaterials();
  _oldMaterials.assign(shared.begin(), shared.end());
  _overrideMaterials = _oldMaterials;
  // A negative index becomes a huge unsigned number and fails the range test, which leaves the
  // list equal to the original.
  const auto slot = static_cast<std::size_t>(materialSlotToOverride);
  if (overrideMaterial && slot < _overrideMaterials.size()) {
    auto pirate = std::make_shared<engine::Material>("Lit", "Boarded");
    pirate->SetColor("_Color", *overrideMaterial);
    _overrideMaterials[slot] = std::move(pirate);
  }
  _materialsKept = true;
}

bool BoardingObjectiveTarget::IsObsolete() const {
  // An unset ship is not passed to HasSunk, which would count null as sunk and make the target
  // obsolete from the start.
  return AIObjectiveTarget::IsObsolete() || (cargoShip.Peek() && HasSunk(cargoShip.TryGet()));
}

void BoardingObjectiveTarget::Completed() {
  // The base raises its completion event inside this call, so handlers run before the hull and the
  // pirate objects change.
  AIObjectiveTarget::Completed();
  // The look follows on every call, also on a target that was completed already.
  if (engine::ModelRenderer* mesh = boatMesh.TryGet(); mesh && overrideMaterial)
    Apply(*mesh, _overrideMaterials);
  for (const auto& pirates : customPirateGameObjects)
    if (engine::SceneObject* shown = pirates.TryGet()) shown->SetActive(true);
}

void BoardingObjectiveTarget::OnDisable() {
  // Without recorded materials there is nothing to put back, so the hull is left alone; the pirate
  // objects are hidden in any case.
  if (engine::ModelRenderer* mesh = boatMesh.TryGet(); mesh && _materialsKept)
    Apply(*mesh, _oldMaterials);
  for (const auto& pirates : customPirateGameObjects)
    if (engine::SceneObject* shown = pirates.TryGet()) shown->SetActive(false);
}

}  // namespace game
