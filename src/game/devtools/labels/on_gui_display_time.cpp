/*
 * Adds up frame times and draws the total through an overlay pass that is added on enabling and
 * removed on disabling.
 */
#include "game/devtools/labels/on_gui_display_time.h"

#include <fmt/format.h>

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"

namespace game {

void OnGuiDisplayTime::Describe(engine::Type<OnGuiDisplayTime>& type) {
  type.Field("guiStyle", &OnGuiDisplayTime::guiStyle, "how the time is written")
      .Field("currentTime", &OnGuiDisplayTime::currentTime, "game seconds counted");
}
REGISTER_COMPONENT(OnGuiDisplayTime, engine::Component);

void OnGuiDisplayTime::OnEnable() {
  // The callback captures this, so the pass must be removed before the component goes away.
  pass_ = engine::DevGui::Get().AddPass(this, [this] {
    engine::DevGui::Get().Label(fmt::format("Game Time: {}", currentTime), guiStyle);
  });
}

void OnGuiDisplayTime::OnDisable() {
  // TryGet allows for an overlay that no longer exists.
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

void OnGuiDisplayTime::Update() { currentTime += engine::Time::frameTime(); }

}  // namespace game
