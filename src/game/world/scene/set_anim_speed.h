#pragma once

// Kept for the scenes that carry it; it has no behaviour.

#include "engine/scene/component.h"

namespace game {

class SetAnimSpeed : public engine::Component {
 public:
  static void Describe(engine::Type<SetAnimSpeed>& type);
};

}  // namespace game
