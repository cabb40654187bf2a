/*
 * While enabled, draws the newest log lines through a pass registered with the developer overlay.
 * The callback reads `lines` and `textSize` at each drawing, so a change shows without enabling
 * again.
 */
#include "game/devtools/overlay/on_screen_log.h"

#include "engine/devgui/dev_gui.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void OnScreenLog::Describe(engine::Type<OnScreenLog>& type) {
  type.Field("lines", &OnScreenLog::lines, "the newest lines shown")
      .Field("textSize", &OnScreenLog::textSize, "pixels");
}
REGISTER_COMPONENT(OnScreenLog, engine::Component);

void OnScreenLog::OnEnable() {
  pass_ = engine::DevGui::Get().AddPass(this, [this] {
    engine::DevGuiStyle style;
    style.size = textSize;
    style.background = engine::Color{0, 0, 0, 0.85f};
    engine::DevGui::Get().TextBox(engine::log::RecentLines(static_cast<std::size_t>(lines)), style,
                                  glm::vec2(0));
  });
}

void OnScreenLog::OnDisable() {
  // The callback holds `this`, so the pass must not outlive the enabled state.
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

}  // namespace game
