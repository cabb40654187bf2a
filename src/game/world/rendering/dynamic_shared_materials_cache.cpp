/*
 * Keeps one static list of pairs: a weak pointer to the shared material and a strong one to its
 * copy. The look-ups purge expired pairs first, so a registration ends either through
 * RemoveFromCache or once nobody holds the shared material any more. The list keeps a copy alive
 * but not its original.
 */
#include "game/world/rendering/dynamic_shared_materials_cache.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/storage/log.h"

namespace game {

std::vector<DynamicSharedMaterialsCache::Entry>& DynamicSharedMaterialsCache::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// After this, the remaining entries lock to real materials, so a null argument to GetCached
// matches nothing.
void DynamicSharedMaterialsCache::Purge() {
  std::erase_if(Entries(), [](const Entry& entry) { return entry.shared.expired(); });
}

std::size_t DynamicSharedMaterialsCache::size() {
  Purge();
  return Entries().size();
}

bool DynamicSharedMaterialsCache::ExistsInCache(const MaterialPtr& material) {
  Purge();
  return material && std::any_of(Entries().begin(), Entries().end(), [&](const Entry& entry) {
           return entry.shared.lock() == material;
         });
}

bool DynamicSharedMaterialsCache::MaterialInstanceIsCached(const MaterialPtr& material) {
  Purge();
  return material && std::any_of(Entries().begin(), Entries().end(),
                                 [&](const Entry& entry) { return entry.copy == material; });
}

// Null gives null, and a material already registered gives its existing copy with a warning, so
// one material never has two entries.
DynamicSharedMaterialsCache::MaterialPtr DynamicSharedMaterialsCache::CreateCached(
    const MaterialPtr& material) {
  if (!material) return nullptr;
  if (ExistsInCache(material)) {
    engine::log::Warning("DynamicSharedMaterialsCache, material already exists: {}",
                         material->name());
    return GetCached(material);
  }
  MaterialPtr copy = material->Copy();
  // The number is the count of entries before this one: with two registered, "Sea" becomes
  // "Sea(Cached) ID#2". Look-ups compare pointers, not names.
  copy->SetName(material->name() + "(Cached) ID#" + std::to_string(Entries().size()));
  Entries().push_back({material, copy});
  return copy;
}

DynamicSharedMaterialsCache::MaterialPtr DynamicSharedMaterialsCache::GetCached(
    const MaterialPtr& material) {
  Purge();
  for (const Entry& entry : Entries())
    if (entry.shared.lock() == material || entry.copy == material) return entry.copy;
  return nullptr;
}

DynamicSharedMaterialsCache::MaterialPtr DynamicSharedMaterialsCache::GetShared(
    const MaterialPtr& cachedMat) {
  Purge();
  for (const Entry& entry : Entries())
    if (entry.copy == cachedMat) return entry.shared.lock();
  return nullptr;
}

// Matches the shared material only, so passing a copy drops nothing. A removed copy lives on while
// someone else still holds it.
void DynamicSharedMaterialsCache::RemoveFromCache(const MaterialPtr& material) {
  Purge();
  if (!material) return;
  std::erase_if(Entries(), [&](const Entry& entry) { return entry.shared.lock() == material; });
}

void DynamicSharedMaterialsCache::RemoveFromCache(const std::vector<MaterialPtr>& materials) {
  for (const MaterialPtr& material : materials) RemoveFromCache(material);
}

void DynamicSharedMaterialsCache::PrintLog() {
  Purge();
  engine::log::Info("Shared Materials Cache Size:{}", Entries().size());
  for (const Entry& entry : Entries()) {
    const MaterialPtr shared = entry.shared.lock();
    engine::log::Info("Original:{} Cached Version: {}", shared ? shared->name() : "",
                      entry.copy->name());
  }
}

}  // namespace game
