#pragma once

// Makes a pooled instance of a template, through the level's object factory, when its object
// enters a trigger volume.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class InstantiatePooledPrefab : public engine::Component {
 public:
  enum class Mode { None = 0, OnEnable = 1, OnDisable = 2, Both = 3, OnTriggerEnter = 4 };

  /// Only OnTriggerEnter makes anything; the other modes are kept for content.
  Mode createPrefabEvent = Mode::OnEnable;
  engine::Ref<engine::SceneObject> prefabToSpawn;
  engine::Ref<engine::SceneObject> referenceToPrefab;  ///< The last instance made.

  static void Describe(engine::Type<InstantiatePooledPrefab>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

ENUM_NAMES(InstantiatePooledPrefab::Mode, None, OnEnable, OnDisable, Both, OnTriggerEnter);

}  // namespace game
