#pragma once

// The authored form of the collision matrix, content/data/physics.yaml, as a data asset, so that
// the content checker reads it like every other data file. The physics world reads the same file
// into its `CollisionMatrix` when it is made.
//
//   type: CollisionLayerTable
//   layers: [Default, Water, ...]
//   ignore: [[Water, Water], [3, 7]]

#include <string>
#include <vector>

#include "engine/scene/data_asset.h"

namespace engine {

class CollisionLayerTable : public DataAsset {
 public:
  std::vector<std::string> layers;               ///< Names by number from 0; "" leaves one unnamed.
  std::vector<std::vector<std::string>> ignore;  ///< Pairs of layers, by name or number.

  static void Describe(Type<CollisionLayerTable>& type);
};

}  // namespace engine
