#pragma once

// Shows a hit: for about eight frames every listed model of the object is drawn in the flash
// colour, then gets its own materials back. Enemies, destructible objects and the player's
// helicopter carry one. Hits during a flash do not extend it.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/enemies/base/base_hit.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace game {

class FlashHit : public baseHit {
 public:
  /// The colour of the unlit material shown during a flash.
  engine::Color flashMaterial = engine::Color::white;
  bool flashInProcess = false;
  /// The models to flash; the object's own model is added on the first flash.
  std::vector<engine::Ref<engine::ModelRenderer>> meshesToFlash;

  void FlashMe();
  void Initialize();
  bool initialized() const { return m_initialized; }

  static void Describe(engine::Type<FlashHit>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Kept {
    engine::Ref<engine::ModelRenderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
  };

  engine::Routine Flash();
  void RestoreMaterials();

  std::vector<Kept> meshMaterialDict;  // one entry per listed renderer, in list order
  std::shared_ptr<engine::Material> _flash;
  bool m_initialized = false;
};

}  // namespace game
