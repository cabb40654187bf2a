/*
 * Measures the world boxes of the object it sits on and hands them out through Bounds. Update and
 * Bounds both ask UpdateDue first and, when it agrees, run CalculateBounds, which refills
 * calculatedBounds_ in the way boundSource selects. ChildMeshRenderers yields one box per listed
 * renderer, the other sources a single box. Boxes are reused from one measurement to the next, so
 * a renderer or collider that is gone leaves its last box standing.
 */
#include "game/ui/indicators/indicator_properties.h"

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game {

void IndicatorProperties::Describe(engine::Type<IndicatorProperties>& type) {
  type.Field("IndicatorPrefab", &IndicatorProperties::IndicatorPrefab, "indicator template")
      .Field("useBounds", &IndicatorProperties::useBounds, "track and frame the bounds")
      .Field("viewSpacePadding", &IndicatorProperties::viewSpacePadding, "of the view height")
      .Field("onScreenSpriteMaxViewSpaceSize", &IndicatorProperties::onScreenSpriteMaxViewSpaceSize,
             "of the GUI size")
      .Field("boundsUpdateEveryNthFrame", &IndicatorProperties::boundsUpdateEveryNthFrame,
             "frames between two measurements")
      .Field("boundSource", &IndicatorProperties::boundSource)
      .Field("boundsValue", &IndicatorProperties::boundsValue, "authored box")
      .Field("boundsMeshRenderer", &IndicatorProperties::boundsMeshRenderer)
      .Field("boundsCollider", &IndicatorProperties::boundsCollider);
}
REGISTER_COMPONENT(IndicatorProperties, engine::Component);

// Measures without asking UpdateDue, so an object switched on again does not show boxes from
// before it was off.
void IndicatorProperties::OnEnable() { CalculateBounds(); }

void IndicatorProperties::Update() {
  if (UpdateDue()) CalculateBounds();
}

// Returns the member itself, not a copy: its boxes change with the next measurement, so a caller
// that needs them longer must copy them.
const std::vector<engine::Bounds>& IndicatorProperties::Bounds() {
  if (UpdateDue()) CalculateBounds();
  return calculatedBounds_;
}

// With an interval of 5 and a measurement in frame 100, frames 101 to 104 reuse the boxes and
// frame 105 measures again. At 0 every call measures, even several times in one frame. An empty
// list is due whatever the interval.
bool IndicatorProperties::UpdateDue() const {
  return calculatedBounds_.empty() ||
         static_cast<float>(engine::Time::frameCount()) >=
             static_cast<float>(lastBoundsUpdateFrame_) + boundsUpdateEveryNthFrame;
}

std::vector<SpawnObjectData> IndicatorProperties::UIElementObjectPoolRequirements() const {
  if (!IndicatorPrefab) return {};
  return {SpawnObjectData(IndicatorPrefab, 1)};
}

// Leaves a single existing box untouched, which is what lets the last value survive a missing
// source; a default box appears only when the count was not one.
void IndicatorProperties::KeepOneBox() {
  if (calculatedBounds_.size() != 1) calculatedBounds_.assign(1, engine::Bounds{});
}

void IndicatorProperties::FetchChildRenderers() {
  childMeshRenderers_.clear();
  for (engine::ModelRenderer* renderer :
       object().GetComponentsInChildren<engine::ModelRenderer>(true))
    childMeshRenderers_.emplace_back(*renderer);
  fetchedChildRenderers_ = true;
}

void IndicatorProperties::CalculateBounds() {
  lastBoundsUpdateFrame_ = engine::Time::frameCount();
  switch (boundSource) {
    case BoundsCalculation::None:
    case BoundsCalculation::BoundsValue:
      // None shares this path with BoundsValue. The authored size is kept, but the authored centre
      // is overwritten by the object's position.
      boundsValue.center = object().position();
      KeepOneBox();
      calculatedBounds_[0] = boundsValue;
      break;
    case BoundsCalculation::BoundsMeshRenderer:
      KeepOneBox();
      if (engine::ModelRenderer* renderer = boundsMeshRenderer.TryGet())
        calculatedBounds_[0] = renderer->worldBounds();
      break;
    case BoundsCalculation::Collider:
      KeepOneBox();
      if (engine::Collider* collider = boundsCollider.TryGet())
        calculatedBounds_[0] = collider->bounds();
      break;
    case BoundsCalculation::ChildTransforms: {
      KeepOneBox();
      engine::Bounds& box = calculatedBounds_[0];
      box.center = object().position();
      for (engine::SceneObject* child : object().children())
        if (child->activeSelf()) box.Encapsulate(child->position());
      break;
    }
    case BoundsCalculation::ChildMeshRenderers: {
      // The child count is compared with the box count of the last measurement: with 3 boxes and
      // one of 3 children removed, 2 differs from 3 and the renderers are listed again.
      if (!fetchedChildRenderers_ || object().children().size() != calculatedBounds_.size())
        FetchChildRenderers();
      // Box i belongs to renderer i. Without renderers the list ends up empty, so UpdateDue stays
      // true.
      calculatedBounds_.resize(childMeshRenderers_.size());
      for (std::size_t i = 0; i < childMeshRenderers_.size(); ++i)
        if (engine::ModelRenderer* renderer = childMeshRenderers_[i].TryGet())
          calculatedBounds_[i] = renderer->worldBounds();
      break;
    }
    case BoundsCalculation::ChildMeshRenderersBaked: {
      // Unlike the case above, a list once fetched is not checked against the children again.
      if (!fetchedChildRenderers_) FetchChildRenderers();
      if (calculatedBounds_.empty()) calculatedBounds_.assign(1, engine::Bounds{});
      glm::vec3 sum{0};
      for (const auto& each : childMeshRenderers_)
        if (engine::ModelRenderer* renderer = each.TryGet()) sum += renderer->object().position();
      engine::Bounds& box = calculatedBounds_[0];
      if (!childMeshRenderers_.empty())
        box.center = sum / static_cast<float>(childMeshRenderers_.size());
      for (const auto& each : childMeshRenderers_) {
        engine::ModelRenderer* renderer = each.TryGet();
        if (renderer && renderer->object().active()) box.Encapsulate(renderer->worldBounds());
      }
      break;
    }
  }
}

}  // namespace game
