/*
 * Keeps one shared instance per data asset path: `Load` answers from the cache and otherwise asks
 * the installed source, so `SetSource` has to come before the first load. `Create` makes default
 * instances and does not touch the cache.
 */
#include "engine/scene/data_asset.h"

#include <map>

#include <fmt/format.h>

namespace engine {

namespace {

struct Registry {
  DataAssets::Source source;
  DataAssets::ExistsCheck exists;
  std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> loaded;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

void DataAssets::SetSource(Source source, ExistsCheck exists) {
  State().source = std::move(source);
  State().exists = std::move(exists);
  State().loaded.clear();
}

std::shared_ptr<DataAsset> DataAssets::Load(std::string_view path, std::string& error) {
  Registry& state = State();
  if (auto found = state.loaded.find(path); found != state.loaded.end()) return found->second;
  if (!state.source) {
    error = fmt::format("data asset '{}' asked for before any content was installed", path);
    return nullptr;
  }
  std::shared_ptr<DataAsset> made = state.source(path, error);
  // A failure is not cached, so the next `Load` of the path asks the source again.
  if (made) state.loaded.emplace(std::string(path), made);
  return made;
}

bool DataAssets::Exists(std::string_view path) {
  return State().loaded.contains(path) || (State().exists && State().exists(path));
}

// Holders of an old instance keep it alive; the next `Load` asks the source for another.
void DataAssets::ClearCache() { State().loaded.clear(); }

std::shared_ptr<DataAsset> DataAssets::Create(const TypeInfo& type, std::string path) {
  if (type.kind != TypeInfo::Kind::DataAsset || !type.createInstance) return nullptr;
  std::shared_ptr<void> instance = type.createInstance();
  // `createInstance` must hand out a pointer to the DataAsset base, as the registrar does; the
  // cast from void adjusts nothing.
  auto asset = std::static_pointer_cast<DataAsset>(instance);
  asset->path_ = std::move(path);
  asset->type_ = &type;
  return asset;
}

std::string DataAssets::WrongTypeMessage(const DataAsset& asset, const TypeInfo& wanted) {
  return fmt::format("data asset '{}' is a {}, not a {}", asset.path(),
                     asset.type_ ? asset.type_->name : "?", wanted.name);
}

}  // namespace engine
