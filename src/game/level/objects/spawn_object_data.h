#pragma once

// One pooled need of a component: a template and how many instances of it to build before play,
// so that play itself creates no objects of that kind.

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace game {

struct SpawnObjectData {
  engine::Ref<engine::SceneObject> prefab;  ///< A template, written `{template: path}`.
  int count = 0;                            ///< Instances to build; 0 or less builds none.

  SpawnObjectData() = default;
  SpawnObjectData(engine::Ref<engine::SceneObject> prefabRef, int instanceCount)
      : prefab(std::move(prefabRef)), count(instanceCount) {}

  /// Worth pre-building: a template is set and the count is above 0.
  bool wanted() const { return count > 0 && prefab.alive(); }

  static void Describe(engine::Type<SpawnObjectData>& type);
};

}  // namespace game
