/*
 * Creates a device's on-screen widget, links it to the device and keeps it on its HUD anchor.
 * SetUpWidget waits for the screens, adds the prefab under the controls panel and calls
 * Initialize, which picks the anchor and registers with the HUD layout; LateUpdate then does the
 * moving.
 */
#include "game/player/controls/ql_input_device_gui.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_canvas.h"
#include "game/player/controls/inputdevice_hud_positioning.h"
#include "game/player/controls/ql_input_device_base_class.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void QLInputDeviceGUI::Initialize(QLInputDeviceBaseClass& owner) {
  connectedInputDevice = &owner;
  UpdatePosition();
  if (InputdeviceHudPositioning* layout = InputdeviceHudPositioning::instance.TryGet())
    layout->RegisterInputDeviceGUIWidget(*this);
}

// Chooses which anchor to follow and moves nothing itself. With the None setting or no layout, the
// earlier choice stays.
void QLInputDeviceGUI::UpdatePosition() {
  InputdeviceHudPositioning* layout = InputdeviceHudPositioning::instance.TryGet();
  if (anchor == GUIAnchor::None || !layout) return;
  switch (anchor) {
    case GUIAnchor::PrimaryInputDevicePos:
      m_anchorTransform = layout->primaryAnchor;
      break;
    case GUIAnchor::AdhocInputDevicePos:
      m_anchorTransform = layout->adhocAnchor;
      break;
    case GUIAnchor::Center:
      m_anchorTransform = layout->centerAnchor;
      break;
    case GUIAnchor::None:
      break;
  }
}

// Runs late so that the widget follows an anchor moved during the same frame. If the anchor is
// gone, the widget stays where it is.
void QLInputDeviceGUI::LateUpdate() {
  if (!continuousUpdate) return;
  if (engine::SceneObject* followed = m_anchorTransform.TryGet())
    object().SetPosition(followed->position());
}

// The device and prefab are taken by value so that the suspended routine holds its own handles;
// instance and ready are raw pointers and must outlive it. ready is set even when no panel or
// prefab was found.
engine::Routine QLInputDeviceGUI::SetUpWidget(engine::Ref<QLInputDeviceBaseClass> device,
                                              engine::Ref<engine::SceneObject> prefab,
                                              engine::Ref<engine::SceneObject>* instance,
                                              bool* ready) {
  co_await engine::Until([] { return ScreenManager::instance.alive(); });
  co_await engine::Until([] {
    ScreenManager* screens = ScreenManager::instance.TryGet();
    return screens && screens->isReady();
  });
  // Looked up only after the waits, since a raw pointer taken before a suspension could be stale
  // by now.
  ScreenManager* screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->ingameScreen.TryGet() : nullptr;
  engine::SceneObject* parent = hud ? hud->controlsPanel.TryGet() : nullptr;
  engine::SceneObject* original = prefab.TryGet();
  if (parent && original) {
    // A parentName that matches no child leaves the controls panel as the parent.
    if (const QLGUIElement* element = original->GetComponent<QLGUIElement>();
        element && !element->parentName.empty())
      if (engine::SceneObject* named = parent->FindChild(element->parentName)) parent = named;
    if (!*instance) {
      engine::SceneObject& widget = engine::UiCanvas::AddChild(*parent, original);
      *instance = engine::Ref<engine::SceneObject>(widget);
      QLInputDeviceGUI* gui = widget.GetComponent<QLInputDeviceGUI>();
      QLInputDeviceBaseClass* owner = device.TryGet();
      // A stick without its device puts itself away when enabled, so it learns its device
      // before it is shown.
      if (gui && owner) gui->connectedInputDevice = owner;
      widget.SetActive(true);
      if (gui && owner) gui->Initialize(*owner);
    }
  }
  *ready = true;
}

void QLInputDeviceGUI::Describe(engine::Type<QLInputDeviceGUI>& type) {
  type.Field("continuousUpdate", &QLInputDeviceGUI::continuousUpdate);
}
REGISTER_COMPONENT(QLInputDeviceGUI, QLGUIElement);

}  // namespace game
