#pragma once

// A repair crate placed in a level: the helicopter that touches it is mended to full health,
// the health bar follows, and the crate is gone. A wreck is past mending.

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class VehicleRepair : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleRepair>& type);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
