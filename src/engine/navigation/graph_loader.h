#pragma once

// A `GraphLoader` puts a level's navigation graphs in place when the level starts, from a file
// under content/navigation/ that the content tools bake, and takes them away when it ends.
// A damaged file is an error that names it; the level then has no graphs.

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// The bytes of a graph file, as `Navigation::Save` writes them.
struct NavigationGraphData {
  std::vector<std::uint8_t> bytes;
};

class GraphLoader : public Component {
 public:
  Asset<NavigationGraphData> graphData;

  static void Describe(Type<GraphLoader>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
