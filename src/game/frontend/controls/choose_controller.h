#pragma once

// The earlier chooser of the helicopter's flight controller: a pop-up list of the controllers of
// the current vehicle, the one in use selected.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UIPopupList;
}

namespace game {

class ChooseController : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void ReadContent();

  static void Describe(engine::Type<ChooseController>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitForTheGame();
  void ControlsUpdated();
  void Selected(const std::string& name);

  engine::Ref<engine::UIPopupList> list_;
};

}  // namespace game
