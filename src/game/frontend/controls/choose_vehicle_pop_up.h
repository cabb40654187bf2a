#pragma once

// The earlier chooser of the player's vehicle: a pop-up list of the vehicles of the object named
// "Player", the one flown selected.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UIPopupList;
}

namespace game {

class PlayerScript;

class ChooseVehiclePopUp : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void ReadContent();

  static void Describe(engine::Type<ChooseVehiclePopUp>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitForThePlayer();
  void VehicleChanged();
  void Selected(const std::string& name);

  engine::Ref<PlayerScript> _player;
  engine::Ref<engine::UIPopupList> list_;
};

}  // namespace game
