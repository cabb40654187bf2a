#pragma once

// Removes its object as it starts.

#include "engine/scene/component.h"

namespace game {

class DestroyScript : public engine::Component {
 public:
  static void Describe(engine::Type<DestroyScript>& type);

 protected:
  void Start() override;
};

}  // namespace game
