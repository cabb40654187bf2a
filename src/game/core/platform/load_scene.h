#pragma once

// Loads the main scene (build index 1) in place of the current scenes when it starts.

#include "engine/scene/component.h"

namespace game {

class LoadScene : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace game
