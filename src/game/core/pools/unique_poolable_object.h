#pragma once

// Keeps at most one active instance of its kind: enabling one returns the other to the pools.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class UniquePoolableObject : public engine::Component {
 public:
  static inline engine::Ref<UniquePoolableObject> existingInstance;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
