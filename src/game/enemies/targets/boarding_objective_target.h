#pragma once

// A cargo ship as the target of boarding boats. Once boarded, the ship shows it: one material of
// its hull turns to the pirates' colour and the authored pirate objects appear on deck. Disabling
// the target gives the ship its own look back.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "game/enemies/targets/ai_objective_target.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace game {

class CargoShip;

class BoardingObjectiveTarget : public AIObjectiveTarget {
 public:
  engine::Ref<game::CargoShip> cargoShip;
  engine::Ref<engine::ModelRenderer> boatMesh;  ///< The ship's hull, may be empty.
  /// The colour of the material put in when boarded; none keeps the hull's look.
  std::optional<engine::Color> overrideMaterial;
  int materialSlotToOverride = 0;  ///< Index into the hull's material list.
  std::vector<engine::Ref<engine::SceneObject>> customPirateGameObjects;  ///< Shown when boarded.

  void Completed() override;
  /// Also once its ship has sunk.
  bool IsObsolete() const override;

  static void Describe(engine::Type<BoardingObjectiveTarget>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void KeepMaterials();
  std::vector<std::shared_ptr<engine::Material>> _oldMaterials;
  std::vector<std::shared_ptr<engine::Material>> _overrideMaterials;
  bool _materialsKept = false;
};

}  // namespace game
