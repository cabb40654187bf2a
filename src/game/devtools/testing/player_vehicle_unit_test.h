#pragma once

// A probe that a developer drops into a test scene and reads in the inspector: it copies the
// vehicle registry's count and names.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerVehicle;

class PlayerVehicleUnitTest : public engine::Component {
 public:
  int numberOfPlayerVehicles = 0;
  std::vector<std::string> listOfPlayerVehicles;
  engine::Ref<engine::SceneObject> instanceToTestGameObject;
  engine::Ref<PlayerVehicle> _instanceToTest;
  std::vector<std::string> listOfControllersInAnInstance;

  static void Describe(engine::Type<PlayerVehicleUnitTest>& type);

 protected:
  void OnCreate() override;
  void Start() override;
};

}  // namespace game
