#pragma once

// A probe that a developer drops into a test scene and reads in the inspector: it lists a player's
// vehicles and readiness, then picks the vehicle "F-18_Model".

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PlayerScript;

class PlayerUnitTest : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> playerToTestGameObject;
  bool isThePlayerReady = false;
  std::vector<std::string> playerVehicles;
  engine::Ref<PlayerScript> _playerToTest;

  static void Describe(engine::Type<PlayerUnitTest>& type);

 protected:
  void OnCreate() override;
  void Start() override;
};

}  // namespace game
