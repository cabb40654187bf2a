#pragma once

// The one registry of run-time copies of shared materials. World effects that recolour the
// sky, the sea or reflective surfaces work on copies, so that the assets stay as loaded; two
// effects that touch the same material get the same copy. Entries keep the order in which they
// were made, and an entry whose shared material has gone is dropped at the next look-up.

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class DynamicSharedMaterialsCache {
 public:
  using MaterialPtr = std::shared_ptr<engine::Material>;

  DynamicSharedMaterialsCache() = delete;

  /// The copy of a shared material, made and registered now unless it exists.
  static MaterialPtr CreateCached(const MaterialPtr& material);
  static bool ExistsInCache(const MaterialPtr& material);
  static bool MaterialInstanceIsCached(const MaterialPtr& material);
  /// The copy of a registered shared material, or the material itself when it is a copy.
  static MaterialPtr GetCached(const MaterialPtr& material);
  /// The shared material of a registered copy; none for anything else.
  static MaterialPtr GetShared(const MaterialPtr& cachedMat);
  /// Drops the entry of a registered shared material; anything else is ignored.
  static void RemoveFromCache(const MaterialPtr& material);
  static void RemoveFromCache(const std::vector<MaterialPtr>& materials);
  static void PurgeCache() {}
  static void PrintLog();
  static std::size_t size();

 private:
  struct Entry {
    std::weak_ptr<engine::Material> shared;
    MaterialPtr copy;
  };
  static std::vector<Entry>& Entries();
  static void Purge();
};

}  // namespace game
