#pragma once

// Deactivates its object as soon as it is created: for objects authored active so that they are
// created, but that must start hidden.

#include "engine/scene/component.h"

namespace game {

class DisableGameObjectOnAwake : public engine::Component {
 protected:
  void OnCreate() override { object().SetActive(false); }
};

}  // namespace game
