#pragma once

// Binds an options widget to the control manager: a list of the ways to steer the helicopter,
// or a slider of the sensitivity of the one in use.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"

namespace game {

class WidgetAdaptorControlManager : public engine::Component {
 public:
  enum class uiWidgetFunctionType { ChooseControlMethod, ChangeSensitivity };

  uiWidgetFunctionType uiWidgetFunction = uiWidgetFunctionType::ChooseControlMethod;
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  void OnSelectionChange(const std::string& selectedItemName);
  void OnSliderChange(float value);

  static void Describe(engine::Type<WidgetAdaptorControlManager>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void Fill();
  engine::Routine WaitForGameSystems();
};

ENUM_NAMES(WidgetAdaptorControlManager::uiWidgetFunctionType, ChooseControlMethod,
           ChangeSensitivity);

}  // namespace game
