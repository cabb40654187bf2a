#include "engine/navigation/graph_loader.h"

#include <fstream>
#include <iterator>

#include "engine/navigation/navigation.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

std::shared_ptr<NavigationGraphData> ReadGraphFile(const std::filesystem::path& file,
                                                   std::string& error) {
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
  type.Field("graphData", &GraphLoader::graphData, "a file under content/navigation/");
}
REGISTER_COMPONENT(GraphLoader, Component);

void GraphLoader::OnEnable() {
  if (!graphData) {
    log::Error("{}: no navigation graph file is set", object().Path());
    return;
  }
  try {
    Navigation::Get().Load(graphData->bytes);
  } catch (const std::runtime_error& e) {
    Navigation::Get().Clear();
    log::Error("{}: navigation/{}: {}", object().Path(), graphData.path(), e.what());
  }
}

void GraphLoader::OnDisable() {
  if (Navigation* navigation = Navigation::TryGet()) navigation->Clear();
}

}  // namespace engine
