#pragma once

// An empty component kept where scenes still carry it.

#include "engine/scene/component.h"

namespace game {

class EmptyScriptToFindUsagesWithConsulo : public engine::Component {
 public:
  static void Describe(engine::Type<EmptyScriptToFindUsagesWithConsulo>& type);
};

}  // namespace game
