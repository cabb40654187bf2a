/*
 * Copies the window's pixel height to the UI root on the same object at each enable, not in
 * between.
 */
#include "game/ui/layout/auto_size_ui_root.h"

#include "engine/platform/device.h"
#include "engine/widgets/ui_root.h"

namespace game {

void AutoSizeUIRoot::Describe(engine::Type<AutoSizeUIRoot>&) {}
REGISTER_COMPONENT(AutoSizeUIRoot, engine::Component);

void AutoSizeUIRoot::OnEnable() {
  if (auto* root = object().GetComponent<engine::UIRoot>())
    root->SetHeight(engine::Device::windowSize().y);
}

}  // namespace game
