/*
 * Loads content files through one loader per C++ type and shares the results. A load finds the
 * loader, then tries the cache, and only then looks on disk. Failures return null with a message
 * in `error` and are not cached, so a later load tries again.
 */
#include "engine/scene/asset.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/field_codecs.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

struct Loader {
  std::string folder;
  std::vector<std::string> extensions;
  Assets::ErasedLoader load;
};

// Built on first use, so a loader can be registered during static initialisation, whatever the
// order of the source files.
std::map<std::type_index, Loader>& Loaders() {
  static std::map<std::type_index, Loader> loaders;
  return loaders;
}

// The type is part of the key, so one path can name assets of different kinds. The cache shares
// ownership: an asset stays loaded without any handle on it until ClearCache.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>>
      cache;
  return cache;
}

// An authored path stays inside its folder: no root, no "..".
bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : std::filesystem::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

// Lists the paths in the form that Load takes: weapons/cannon.ogg in the loader's folder becomes
// "weapons/cannon". A missing folder gives an empty list, since the error code stops the loop
// instead of an exception.
std::vector<std::string> ListPaths(const Loader& loader) {
  std::vector<std::string> paths;
  std::filesystem::path folder = ContentFolder() / loader.folder;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string extension = it->path().extension().string();
    if (std::find(loader.extensions.begin(), loader.extensions.end(), extension) ==
        loader.extensions.end())
      continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), folder, error);
    paths.push_back(relative.replace_extension().generic_string());
  }
  // Directory order is unspecified; sorting gives the suggestions a stable input.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::optional<std::filesystem::path> FindFile(const Loader& loader, std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  std::error_code error;
  // The order of registration is the priority: when two files differ only in extension, the first
  // listed extension wins.
  for (const std::string& extension : loader.extensions) {
    // The extension is appended, not replaced, so a path such as "v1.2" keeps its ".2".
    std::filesystem::path file = ContentFolder() / loader.folder / (std::string(path) + extension);
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

}  // namespace

void Assets::RegisterErased(const std::type_info& kind, std::string folder,
                            std::vector<std::string> extensions, ErasedLoader load) {
  // Registering a kind again replaces its loader; assets already cached stay as they are.
  Loaders()[std::type_index(kind)] =
      Loader{std::move(folder), std::move(extensions), std::move(load)};
}

std::shared_ptr<void> Assets::LoadErased(const std::type_info& kind, std::string_view path,
                                         std::string& error) {
  auto loader = Loaders().find(std::type_index(kind));
  if (loader == Loaders().end()) {
    error = fmt::format("no loader is registered for {} assets ('{}')",
                        detail::ReadableTypeName(kind), path);
    return nullptr;
  }
  auto key = std::make_pair(std::type_index(kind), std::string(path));
  if (auto cached = Cache().find(key); cached != Cache().end()) return cached->second;
  std::optional<std::filesystem::path> file = FindFile(loader->second, path);
  if (!file) {
    // The folder is walked for suggestions only here, once the lookup has failed.
    error = fmt::format("no {} asset '{}' in {}/{}", detail::ReadableTypeName(kind), path,
                        loader->second.folder, DidYouMean(path, ListPaths(loader->second)));
    return nullptr;
  }
  std::shared_ptr<void> loaded = loader->second.load(*file, error);
  if (!loaded) {
    if (error.empty()) error = "could not load";
    error = fmt::format("{}: {}", file->generic_string(), error);
    return nullptr;
  }
  Cache()[key] = loaded;
  return loaded;
}

bool Assets::ExistsErased(const std::type_info& kind, std::string_view path) {
  // Looks at the disk alone, not the cache, and does not try the loader: a file that fails to load
  // still exists.
  auto loader = Loaders().find(std::type_index(kind));
  return loader != Loaders().end() && FindFile(loader->second, path).has_value();
}

void Assets::ClearCache() {
  // Handles still held keep their old instance, so one loaded afterwards from the same path
  // compares unequal to them. Loaders stay registered.
  Cache().clear();
  DataAssets::ClearCache();
}

bool Assets::DataAssetExists(std::string_view path) { return DataAssets::Exists(path); }

void Assets::ReportLoadFailure(const std::string& error) { log::Error("{}", error); }

}  // namespace engine
