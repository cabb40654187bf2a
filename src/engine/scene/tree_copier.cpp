/*
 * Copies an object tree in two passes: the first builds the new objects and components and records
 * each original with its copy, the second fills in the described fields while the copier itself
 * translates references. One pass would not do, since a field may refer to an object further on in
 * the tree that has no copy yet. Map searches the pair tables by halving, so it gives right
 * answers only once CopyFields has sorted them.
 */
#include "engine/scene/tree_copier.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
template <typename T>
T* Lookup(const std::vector<std::pair<T*, T*>>& pairs, T* original) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair<T*, T*>(original, nullptr));
  // Without the equality test, an original outside the tree would be given the copy of the next
  // higher address.
  return it != pairs.end() && it->first == original ? it->second : original;
}
}  // namespace

std::unique_ptr<SceneObject> TreeCopier::Copy(const SceneObject& original) {
  TreeCopier copier;
  std::unique_ptr<SceneObject> copy = copier.CopyObjects(original);
  copier.CopyFields();
  return copy;
}

SceneObject* TreeCopier::Map(SceneObject* original) const { return Lookup(objects_, original); }
Component* TreeCopier::Map(Component* original) const { return Lookup(components_, original); }

std::unique_ptr<SceneObject> TreeCopier::CopyObjects(const SceneObject& original) {
  auto copy = std::make_unique<SceneObject>(original.name());
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->SetActiveFlag(original.activeSelf());
  copy->SetLocalPosition(original.localPosition());
  copy->SetLocalRotation(original.localRotation());
  copy->SetLocalScale(original.localScale());
  objects_.emplace_back(const_cast<SceneObject*>(&original), copy.get());
  for (Component* component : original.components()) {
    Component& made = copy->AddDetachedComponent(component->type());
    made.SetEnabledFlag(component->enabled());
    components_.emplace_back(component, &made);
  }
  // The child is copied completely before it is adopted, and its pairs follow its parent's in both
  // tables.
  for (SceneObject* child : original.children()) copy->AdoptChild(CopyObjects(*child));
  return copy;
}

void TreeCopier::CopyFields() {
  // Fields are copied in the tree's order; the sorted tables only answer look-ups.
  const std::vector<std::pair<Component*, Component*>> inOrder = components_;
  std::sort(objects_.begin(), objects_.end());
  std::sort(components_.begin(), components_.end());
  for (auto& [from, to] : inOrder)
    CopyDescribedFields(from->type(), static_cast<Component*>(to), static_cast<Component*>(from),
                        *this);
}

}  // namespace engine
