/*
 * Writes the application version reported by the device layer to the label on the same object,
 * once, at creation; without a label it does nothing.
 */
#include "game/frontend/canvas/assign_version_text.h"

#include <string>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"

namespace game {

void AssignVersionText::Describe(engine::Type<AssignVersionText>&) {}
REGISTER_COMPONENT(AssignVersionText, engine::Component);

void AssignVersionText::OnCreate() {
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(std::string(engine::Device::appVersion()));
}

}  // namespace game
