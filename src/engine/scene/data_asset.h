#pragma once

// A data asset is an authored object shared by whatever refers to it: a scoring table, a
// difficulty, a weapon's tuning. It is a class derived from `DataAsset` that describes its fields
// like a component, registered with REGISTER_DATA_ASSET, and written as content/data/<path>.yaml
// whose `type:` key names the class:
//
//   type: ScoringConfig
//   starTimes: [90, 120, 150]
//
// Every `Asset<ScoringConfig>` of one path holds the same instance, so a change made in memory is
// seen by all of them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/type.h"

namespace engine {

class DataAsset {
 public:
  virtual ~DataAsset() = default;
  /// The path it was loaded by ("scoring/race"), empty when made in code.
  const std::string& path() const { return path_; }
  const TypeInfo& type() const { return *type_; }

 private:
  friend class DataAssets;
  std::string path_;
  const TypeInfo* type_ = nullptr;
};

/// Loading data assets by path. The content module installs the source that reads the files.
class DataAssets {
 public:
  /// Makes the asset of a path, reporting in `error` what went wrong; null on failure.
  using Source =
      std::function<std::shared_ptr<DataAsset>(std::string_view path, std::string& error)>;
  using ExistsCheck = std::function<bool(std::string_view path)>;

  static void SetSource(Source source, ExistsCheck exists);
  /// The shared instance of a path, loaded on first use.
  static std::shared_ptr<DataAsset> Load(std::string_view path, std::string& error);
  static bool Exists(std::string_view path);
  /// Forgets the loaded instances (the content folder changed).
  static void ClearCache();

  /// A default instance of a registered data asset type, with its type and path set.
  static std::shared_ptr<DataAsset> Create(const TypeInfo& type, std::string path);
  static std::string WrongTypeMessage(const DataAsset& asset, const TypeInfo& wanted);
};

namespace detail {

template <typename T, typename Base>
struct DataAssetRegistrar {
  explicit DataAssetRegistrar(const char* name) {
    static_assert(std::is_base_of_v<DataAsset, T> && std::is_base_of_v<Base, T>);
    TypeInfo& info = TypeSlot<T>();
    info.name = name;
    info.kind = TypeInfo::Kind::DataAsset;
    info.handlers = 0;
    if constexpr (!std::is_same_v<Base, DataAsset>) info.base = &TypeSlot<Base>();
    info.abstract = std::is_abstract_v<T>;
    if constexpr (!std::is_abstract_v<T>) {
      // The instance pointer of a data asset is its DataAsset base.
      info.createInstance = [] {
        std::shared_ptr<DataAsset> made = std::make_shared<T>();
        return std::shared_ptr<void>(made, made.get());
      };
    }
    info.self = [](void* root) -> void* { return static_cast<T*>(static_cast<DataAsset*>(root)); };
    Type<T> builder(info);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    RegisterType(info);
  }
};

}  // namespace detail
}  // namespace engine

#define VANTORR_CONCAT_INNER(a, b) a##b
#define VANTORR_CONCAT(a, b) VANTORR_CONCAT_INNER(a, b)

/// Registers a data asset class under its own name; `Base` is DataAsset or another data asset.
#define REGISTER_DATA_ASSET(T, Base)                                                               \
  static const ::engine::detail::DataAssetRegistrar<T, Base> VANTORR_CONCAT(kRegisteredDataAsset_, \
                                                                            __LINE__)(#T)
