/*
 * Fills the running Navigation when the component is enabled and empties it when it is disabled.
 * The graph file arrives as an asset through the loader registered here; LoadFile hands its bytes
 * to Navigation and compares the result with the level. Any mismatch or damage makes LoadFile
 * return false, and OnEnable goes on to bake.
 */
#include "engine/navigation/graph_loader.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/navigation/navigation.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::shared_ptr<NavigationGraphData> ReadGraphFile(const std::filesystem::path& file,
                                                   std::string& error) {
  // Only a file that cannot be opened fails here. An empty one gives empty bytes, which
  // Navigation::Load refuses later.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return nullptr;
  }
  auto data = std::make_shared<NavigationGraphData>();
  data->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return data;
}

// Before the description below, so that the field's codec finds the loader.
const bool kLoaderRegistered = [] {
  Assets::RegisterLoader<NavigationGraphData>("navigation", {".navgraph"}, &ReadGraphFile);
  return true;
}();

}  // namespace

void GraphLoader::Describe(Type<GraphLoader>& type) {
  type.Field("graphs", &GraphLoader::graphs, "the graphs to bake, in order")
      .Field("graphData", &GraphLoader::graphData, "optional: a file under content/navigation/");
}
REGISTER_COMPONENT(GraphLoader, Component);

void GraphLoader::OnEnable() {
  if (graphData && LoadFile()) return;
  if (graphs.empty()) {
    // With a file set, LoadFile has already logged why it was refused, so a second error is left
    // out.
    if (!graphData) log::Error("{}: there are no navigation graphs to bake", object().Path());
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  Navigation::Get().Bake(graphs);
  log::Info(
      "{}: baked {} navigation graphs in {:.0f} ms", object().Path(), graphs.size(),
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// Whether the file's graphs are in place and match the level.
bool GraphLoader::LoadFile() {
  Navigation& navigation = Navigation::Get();
  try {
    navigation.Load(graphData->bytes);
  } catch (const std::runtime_error& e) {
    // A failed Load keeps the graphs from before, which would belong to another level.
    navigation.Clear();
    log::Error("{}: navigation/{}: {}", object().Path(), graphData.path(), e.what());
    return false;
  }
  std::string stale;
  // With no settings listed in the component, any number of graphs is accepted and only the
  // collider hashes are compared.
  if (!graphs.empty() && navigation.graphCount() != graphs.size())
    stale = "it holds another number of graphs";
  for (std::size_t i = 0; stale.empty() && i < navigation.graphCount(); ++i) {
    const NavigationGraph& graph = *navigation.graph(static_cast<int>(i));
    // The level's settings go through the constructor first because it clamps them: tileCells of 8
    // is held as 16 in a baked graph and would otherwise look different each time.
    if (!graphs.empty() && !(graph.settings() == NavigationGraph(graphs[i]).settings()))
      stale = fmt::format("graph {} was baked with other settings", i);
    else if (graph.bakedHash() != graph.InputsHash())
      stale = fmt::format("the colliders under graph {} have changed", i);
  }
  if (stale.empty()) return true;
  navigation.Clear();
  log::Error("{}: navigation/{} no longer matches the level ({}); it is baked anew",
             object().Path(), graphData.path(), stale);
  return false;
}

void GraphLoader::OnDisable() {
  if (Navigation* navigation = Navigation::TryGet()) navigation->Clear();
}

}  // namespace engine
