/*
 * Writes the application version, as the device layer reports it, into the label on the same
 * object, once at creation.
 */
#include "game/frontend/options/display_version_label.h"

#include <string>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"

namespace game {

void DisplayVersionLabel::Describe(engine::Type<DisplayVersionLabel>&) {}
REGISTER_COMPONENT(DisplayVersionLabel, engine::Component);

void DisplayVersionLabel::OnCreate() {
  // Without the game systems the label keeps the text it had.
  if (!GameSystems::instance) return;
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(std::string(engine::Device::appVersion()));
}

}  // namespace game
