#pragma once

// An object that exists only in builds for one phone platform; this build removes it when it is
// created.

#include "engine/scene/component.h"

namespace game {

class iOSOnlyGameObject : public engine::Component {
 protected:
  void OnCreate() override { object().Destroy(); }
};

}  // namespace game
