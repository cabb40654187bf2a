#pragma once

// An object for development only: outside debug builds it is switched off, or removed, as it is
// created.

#include "engine/scene/component.h"

namespace game {

class AlphaOnlyGameObject : public engine::Component {
 public:
  bool disableDontDestroy = false;  ///< Switch the object off instead of removing it.

  static void Describe(engine::Type<AlphaOnlyGameObject>& type);

 protected:
  void OnCreate() override;
};

}  // namespace game
