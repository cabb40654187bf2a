#pragma once

// A probe that a developer drops into a test scene and reads in the inspector: it copies the
// control manager's controllers of the current vehicle and the input devices.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameSystemsUnitTest : public engine::Component {
 public:
  std::vector<std::string> ControllerList;
  std::vector<std::string> InputDeviceList;

  static void Describe(engine::Type<GameSystemsUnitTest>& type);

 protected:
  void Start() override;
};

}  // namespace game
