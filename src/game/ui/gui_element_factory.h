#pragma once

// The interface's pool of UI elements: HUD texts, indicators, table rows and effects come from
// it and go back to it. It is made by the GUI system as a child of its object.

#include <vector>

#include "game/core/pools/ql_object_pool_manager_base_class.h"
#include "game/level/objects/spawn_object_data.h"

namespace game {

class GUIElementFactory : public QLObjectPoolManagerBaseClass {
 public:
  /// Tops each template's queue of inactive instances up to the count its entries ask for, in
  /// the order first asked.
  void PreBuildPool(const std::vector<SpawnObjectData>& poolObjects);

  static void Describe(engine::Type<GUIElementFactory>& type);

 protected:
  void Start() override;

 private:
  /// Inactive instances of the template waiting in its pool.
  int QueuedFor(engine::SceneObject& prefab);
};

}  // namespace game
