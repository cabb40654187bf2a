#pragma once

// Picks the first available control scheme from the running platform's priority list, and
// again whenever the connected game pads change outside play. It sleeps (disabled) until the
// control manager wakes it on platforms that select automatically.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"
#include "game/player/schemes/control_scheme.h"

namespace game {

/// One platform's choice of schemes, as a single record: its default, its automatic priority
/// list and the schemes the player may pick by hand. The selection does not read it yet.
struct ControlSchemeSelectionConfig {
  ControlSchemeSelectionConfig(Platform platform, ControlSchemeID defaultControlSchemeId,
                               std::vector<ControlSchemeID> automaticIds,
                               std::vector<ControlSchemeID> manualIds)
      : platform(platform),
        defaultControlSchemeId(defaultControlSchemeId),
        automaticPriorityBasedControlSchemeIdsSelectionIds(std::move(automaticIds)),
        manualSelectionIds(std::move(manualIds)) {}

  Platform platform;
  ControlSchemeID defaultControlSchemeId;
  std::vector<ControlSchemeID> automaticPriorityBasedControlSchemeIdsSelectionIds;
  std::vector<ControlSchemeID> manualSelectionIds;
};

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
  std::vector<ControlSchemeSelectionConfig> newTestControlSchemeSelectionConfig;

  bool AnyControlsDefinedForCurrentPlatform() const { return !m_controlSchemeList.empty(); }
  /// Selects the first available id of `list`; false, logged, when none is.
  bool SelectFirstAvailable(const std::vector<ControlSchemeID>& list);
  void ProcessOutcomeOfSelection(bool outcome) {
    automaticControlSchemeSelectionWasSuccesful = outcome;
  }
  std::vector<ControlSchemeID> GetListForCurrentPlatform() const;
  void OnEngineInputDevicesChanged();
  /// An authoring aid: moves the phone list into an empty config list, as its first entry.
  void RefactorToNewList();

  static void Describe(engine::Type<AutomaticControlSchemeSelector>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine FirstSelection();
  bool subscribed_ = false;
};

}  // namespace game
