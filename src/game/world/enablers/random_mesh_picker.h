#pragma once

// Gives its object one model of a list, chosen at random each time it is enabled, so that a
// row of crates or floes does not repeat one shape.

#include <vector>

#include "engine/render/model.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace game {

class RandomMeshPicker : public engine::Component {
 public:
  std::vector<engine::Asset<engine::Model>> meshes;  ///< content/models/<path>.glb, any number.

  static void Describe(engine::Type<RandomMeshPicker>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
