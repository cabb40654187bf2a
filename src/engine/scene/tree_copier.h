#pragma once

// Copies a tree of objects in memory, as instantiating and loading an instance of a template do:
// names, flags, poses and components, with every field copied through its codec so that references
// into the tree point into the copy while references out of it (templates, assets, other
// objects) stay. The copy belongs to no scene and runs no handler.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

class SceneObject;
class Component;

class TreeCopier final : public CopyContext {
 public:
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

  SceneObject* Map(SceneObject* original) const override;
  Component* Map(Component* original) const override;

 private:
  std::unique_ptr<SceneObject> CopyObjects(const SceneObject& original);
  void CopyFields();

  std::vector<std::pair<SceneObject*, SceneObject*>> objects_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace engine
