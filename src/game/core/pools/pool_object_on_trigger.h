#pragma once

// Returns its object to the pools when it enters a trigger volume: projectiles that leave the
// play area, debris that sinks.

#include "engine/scene/component.h"

namespace game {

class PoolObjectOnTrigger : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
