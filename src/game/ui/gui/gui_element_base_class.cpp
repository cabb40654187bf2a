#include "game/ui/gui/gui_element_base_class.h"

#include "engine/scene/field_codec.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"

namespace game {

void ReturnGUIElement(engine::SceneObject& element, float delay) {
  GUIElementFactory* factory = GUISystem::instance ? GUISystem::GUIElementFactory() : nullptr;
  if (!factory) {
    element.Destroy();
    return;
  }
  if (delay > 0)
    factory->DestroyPooled(&element, delay);
  else
    factory->DestroyPooled(&element);
}

void GUIElementBaseClass::Describe(engine::Type<GUIElementBaseClass>& type) {
  type.Operation("DestroyThisGUIElement", static_cast<void (GUIElementBaseClass::*)()>(
                                              &GUIElementBaseClass::DestroyThisGUIElement));
}
REGISTER_COMPONENT(GUIElementBaseClass, engine::Component);

void GUIElementBaseClass::DestroyThisGUIElement() { ReturnGUIElement(object(), 0); }
void GUIElementBaseClass::DestroyThisGUIElement(float delay) { ReturnGUIElement(object(), delay); }

}  // namespace game
