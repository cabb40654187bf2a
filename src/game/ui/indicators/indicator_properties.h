#pragma once

// On a world object that the HUD marks: which level-object indicator template it uses, and how
// its bounds are measured so that the indicator's frame can fit round it on screen.

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/ui/gui/i_gui_element_object_pool_requirements.h"

namespace engine {
class Collider;
class ModelRenderer;
}  // namespace engine

namespace game {

class IndicatorProperties : public engine::Component, public IGUIElementObjectPoolRequirements {
 public:
  enum class BoundsCalculation {
    None,
    BoundsValue,
    BoundsMeshRenderer,
    ChildTransforms,
    ChildMeshRenderers,
    ChildMeshRenderersBaked,
    Collider,
  };

  engine::Ref<engine::SceneObject> IndicatorPrefab;  ///< The level-object indicator template.
  bool useBounds = false;                            ///< Copied into the placement.
  float viewSpacePadding = 0.01f;                    ///< Copied into the placement.
  float onScreenSpriteMaxViewSpaceSize = 0.1f;       ///< Copied into the placement.
  float boundsUpdateEveryNthFrame = 0;               ///< Frames between two measurements.
  BoundsCalculation boundSource = BoundsCalculation::None;
  engine::Bounds boundsValue;  ///< Authored box; its centre follows the object.
  engine::Ref<engine::ModelRenderer> boundsMeshRenderer;
  engine::Ref<engine::Collider> boundsCollider;

  /// The world boxes, measured again when due.
  const std::vector<engine::Bounds>& Bounds();
  std::vector<SpawnObjectData> UIElementObjectPoolRequirements() const override;

  static void Describe(engine::Type<IndicatorProperties>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool UpdateDue() const;
  void CalculateBounds();
  void KeepOneBox();
  void FetchChildRenderers();

  std::vector<engine::Bounds> calculatedBounds_;
  long long lastBoundsUpdateFrame_ = 0;
  std::vector<engine::Ref<engine::ModelRenderer>> childMeshRenderers_;
  bool fetchedChildRenderers_ = false;
};

ENUM_NAMES(IndicatorProperties::BoundsCalculation, None, BoundsValue, BoundsMeshRenderer,
           ChildTransforms, ChildMeshRenderers, ChildMeshRenderersBaked, Collider);

}  // namespace game
