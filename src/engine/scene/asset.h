#pragma once

// `Asset<T>` is a shared handle on something loaded from the content folder by path: a model, a
// sound, a texture, a data asset. Each kind has one loader, registered by the engine module that
// owns the kind, with the folder and file extensions it looks in:
//
//   Assets::RegisterLoader<Sound>("sounds", {".ogg"}, &LoadSound);
//   Asset<Sound> bang = Assets::Load<Sound>("weapons/cannon");   //
//   content/sounds/weapons/cannon.ogg
//
// Loading is cached per path, so one path is one shared instance. Data assets (data_asset.h) load
// the same way from content/data/<path>.yaml.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class DataAsset;

template <typename T>
class Asset {
 public:
  Asset() = default;
  Asset(std::shared_ptr<T> pointer, std::string path)
      : pointer_(std::move(pointer)), path_(std::move(path)) {}

  T* operator->() const { return pointer_.get(); }
  T& operator*() const { return *pointer_; }
  T* get() const { return pointer_.get(); }
  explicit operator bool() const { return pointer_ != nullptr; }
  /// The path it was loaded by, as authored ("weapons/cannon"); empty for none.
  const std::string& path() const { return path_; }
  const std::shared_ptr<T>& shared() const { return pointer_; }

  friend bool operator==(const Asset& a, const Asset& b) { return a.pointer_ == b.pointer_; }

 private:
  std::shared_ptr<T> pointer_;
  std::string path_;
};

class Assets {
 public:
  using ErasedLoader =
      std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)>;

  template <typename T>
  static void RegisterLoader(
      const std::string& folder, const std::vector<std::string>& extensions,
      std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string& error)>
          load) {
    RegisterErased(typeid(T), folder, extensions,
                   [load = std::move(load)](const std::filesystem::path& file, std::string& error)
                       -> std::shared_ptr<void> { return load(file, error); });
  }

  /// The asset at `path`, loaded once; empty (with an error logged) when it cannot be loaded.
  template <typename T>
  static Asset<T> Load(std::string_view path) {
    std::string error;
    std::shared_ptr<T> loaded = LoadWithError<T>(path, error);
    if (!loaded) ReportLoadFailure(error);
    return Asset<T>(std::move(loaded), std::string(path));
  }
  /// As Load, without logging; `error` says what went wrong.
  template <typename T>
  static std::shared_ptr<T> LoadWithError(std::string_view path, std::string& error) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return LoadDataAsset<T>(path, error);
    } else {
      return std::static_pointer_cast<T>(LoadErased(typeid(T), path, error));
    }
  }
  /// True when a file for that path exists; never logs.
  template <typename T>
  static bool Exists(std::string_view path) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return DataAssetExists(path);
    } else {
      return ExistsErased(typeid(T), path);
    }
  }

  static void RegisterErased(const std::type_info& kind, std::string folder,
                             std::vector<std::string> extensions, ErasedLoader load);
  static std::shared_ptr<void> LoadErased(const std::type_info& kind, std::string_view path,
                                          std::string& error);
  static bool ExistsErased(const std::type_info& kind, std::string_view path);
  /// Forgets what was loaded, so that the next load reads the files again.
  static void ClearCache();

 private:
  template <typename T>
  static std::shared_ptr<T> LoadDataAsset(std::string_view path, std::string& error);
  static bool DataAssetExists(std::string_view path);
  static void ReportLoadFailure(const std::string& error);
};

}  // namespace engine

#include "engine/scene/data_asset.h"

template <typename T>
std::shared_ptr<T> engine::Assets::LoadDataAsset(std::string_view path, std::string& error) {
  std::shared_ptr<DataAsset> loaded = DataAssets::Load(path, error);
  if (!loaded) return nullptr;
  std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(loaded);
  if (!typed) error = DataAssets::WrongTypeMessage(*loaded, TypeOf<T>());
  return typed;
}
