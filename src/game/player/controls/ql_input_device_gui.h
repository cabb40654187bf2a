#pragma once

// The on-screen widget of an input device: a touch stick or a remote's pop-up on the HUD. The
// device creates it under the HUD's controls panel the first time it is enabled once the
// screens are ready, and shows it exactly while the device is active. It follows the anchor of
// the HUD's stick layout that its anchor setting names.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/ui/hud/ql_gui_element.h"

namespace game {

class QLInputDeviceBaseClass;

class QLInputDeviceGUI : public QLGUIElement {
 public:
  engine::Ref<QLInputDeviceBaseClass> connectedInputDevice;
  bool isRecievingInput = false;  ///< The player is touching it.
  bool continuousUpdate = true;   ///< Follow the anchor after every frame.
  engine::Ref<engine::SceneObject> m_anchorTransform;

  virtual void ResetWidget() {}
  virtual void Initialize(QLInputDeviceBaseClass& owner);
  virtual void UpdatePosition();

  /// The device side: waits for the screens, then makes the widget from `prefab` under the
  /// controls panel once and hands it the device; `ready` is set at the end.
  static engine::Routine SetUpWidget(engine::Ref<QLInputDeviceBaseClass> device,
                                     engine::Ref<engine::SceneObject> prefab,
                                     engine::Ref<engine::SceneObject>* instance, bool* ready);

  static void Describe(engine::Type<QLInputDeviceGUI>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
