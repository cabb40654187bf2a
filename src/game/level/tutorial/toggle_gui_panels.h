#pragma once

// Brings the HUD's general widgets back and sets the vignette, when enabled, disabled, both or
// when told. It never hides the widgets.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class ToggleGUIPanels : public engine::Component {
 public:
  enum class Mode {
    External = 0,
    OnEnable = 1,
    OnDisable = 2,
    Start = 3,
    BothEnableAndDisable = 4
  };

  bool toggleGUIObjects = false;  ///< Show the general widgets.
  bool toggleVignette = false;    ///< The vignette's visibility.
  Mode triggerMode = Mode::External;

  void Toggle();

  static void Describe(engine::Type<ToggleGUIPanels>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
ENUM_NAMES(ToggleGUIPanels::Mode, External, OnEnable, OnDisable, Start, BothEnableAndDisable);

}  // namespace game
