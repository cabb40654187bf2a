#include "game/ui/gui_element_factory.h"

#include <algorithm>
#include <utility>

#include "engine/content/code_added_types.h"

namespace game {

void GUIElementFactory::Describe(engine::Type<GUIElementFactory>&) {}
REGISTER_COMPONENT(GUIElementFactory, QLObjectPoolManagerBaseClass);
// The GUI system makes its pool for itself as it is created.
ADDED_BY_CODE(GUIElementFactory);

void GUIElementFactory::Start() { SetIsReady(true); }

int GUIElementFactory::QueuedFor(engine::SceneObject& prefab) {
  const PoolRegistry& registry = pools();
  const auto found = registry.prefab2pool.find(engine::Ref<engine::SceneObject>(prefab));
  if (found == registry.prefab2pool.end()) return 0;
  const ObjectPool* pool = found->second.TryGet();
  return pool ? pool->Count() : 0;
}

void GUIElementFactory::PreBuildPool(const std::vector<SpawnObjectData>& poolObjects) {
  // The pools outlive every level, and each level's setup asks again for all it needs: a
  // template's queue is topped up to what is asked, so that level after level does not pile
  // up the same elements. Entries for one template add up, in the order first asked.
  std::vector<std::pair<engine::SceneObject*, int>> wanted;
  for (const SpawnObjectData& entry : poolObjects) {
    engine::SceneObject* prefab = entry.prefab.TryGet();
    if (!prefab) continue;
    auto same = std::find_if(wanted.begin(), wanted.end(),
                             [prefab](const auto& asked) { return asked.first == prefab; });
    if (same == wanted.end())
      wanted.emplace_back(prefab, entry.count);
    else
      same->second += entry.count;
  }
  for (const auto& [prefab, count] : wanted) {
    const int missing = count - QueuedFor(*prefab);
    if (missing > 0) PrebuildPool(*prefab, missing);
  }
}

}  // namespace game
