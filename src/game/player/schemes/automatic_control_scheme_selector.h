#pragma once

// Picks the first available control scheme from the running platform's priority list, and
// again whenever the connected game pads change outside play. It sleeps (disabled) until the
// control manager wakes it on platforms that select automatically.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

class AutomaticControlSchemeSelector : public engine::Component {
 public:
  bool automaticControlSchemeSelectionWasSuccesful = false;
  bool usingAutomaticControlSchemeSelection = false;
  std::vector<ControlSchemeID> iOS;
  std::vector<ControlSchemeID> tvOS;
  std::vector<ControlSchemeID> editor;
  std::vector<ControlSchemeID> androidMobile;
  std::vector<ControlSchemeID> standalone;
  std::vector<ControlSchemeID> m_controlSchemeList;

  bool AnyControlsDefinedForCurrentPlatform() const { return !m_controlSchemeList.empty(); }
  /// Selects the first available id of `list`; false, logged, when none is.
  bool SelectFirstAvailable(const std::vector<ControlSchemeID>& list);
  void ProcessOutcomeOfSelection(bool outcome) {
    automaticControlSchemeSelectionWasSuccesful = outcome;
  }
  std::vector<ControlSchemeID> GetListForCurrentPlatform() const;
  void OnEngineInputDevicesChanged();

  static void Describe(engine::Type<AutomaticControlSchemeSelector>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine FirstSelection();
  bool subscribed_ = false;
};

}  // namespace game
