#pragma once

// A `GraphLoader` puts a level's navigation graphs in place when the level starts and takes them
// away when it ends. The graphs are baked from the level's own colliders as it loads, so they
// always match the level. A file under content/navigation/ can spare that work: it is used when
// it was baked from the same settings and colliders; one that no longer matches is an error
// that names it, and the graphs are baked anew. A damaged file is an error too.

#include <cstdint>
#include <vector>

#include "engine/navigation/navigation_graph.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// The bytes of a graph file, as `Navigation::Save` writes them.
struct NavigationGraphData {
  std::vector<std::uint8_t> bytes;
};

class GraphLoader : public Component {
 public:
  /// One entry a graph, in the order that units' graph masks count them.
  std::vector<NavigationGraphSettings> graphs;
  Asset<NavigationGraphData> graphData;  ///< Optional: graphs baked before.

  static void Describe(Type<GraphLoader>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool LoadFile();
};

}  // namespace engine
