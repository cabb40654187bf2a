#pragma once

// Names the template an object was made from, so that an object no pool handed out can still be
// returned to its template's pool. A template refers to itself; its instances keep that
// reference, since references to templates stay when they are copied.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PrefabReference : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> prefabRef;

  static void Describe(engine::Type<PrefabReference>& type);
};

}  // namespace game
