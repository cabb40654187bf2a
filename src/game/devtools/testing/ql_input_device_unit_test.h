#pragma once

// A probe that a developer drops into a test scene and reads in the inspector: it copies the
// input-device registry's count and names.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class QLInputDeviceUnitTest : public engine::Component {
 public:
  int numberOfInputDevices = 0;
  std::vector<std::string> listOfInputDevices;

  static void Describe(engine::Type<QLInputDeviceUnitTest>& type);

 protected:
  void Start() override;
};

}  // namespace game
