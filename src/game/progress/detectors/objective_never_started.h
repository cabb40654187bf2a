#pragma once

// A marker left on objectives whose feat is never asked for; it does nothing.

#include "engine/scene/component.h"

namespace game {

class ObjectiveNeverStarted : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectiveNeverStarted>& type);
};

}  // namespace game
