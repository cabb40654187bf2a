#pragma once

// Binds an options list to the input devices: picking one selects its control scheme.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class WidgetAdaptorInputDeviceManager : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void OnSelectionChange(const std::string& selectedItemName);

  static void Describe(engine::Type<WidgetAdaptorInputDeviceManager>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void Fill();
  engine::Routine WaitForGameSystems();
};

}  // namespace game
