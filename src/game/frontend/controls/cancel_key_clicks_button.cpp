#include "game/frontend/controls/cancel_key_clicks_button.h"

#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace game {

void CancelKeyClicksButton::Describe(engine::Type<CancelKeyClicksButton>& type) {
  type.Field("button", &CancelKeyClicksButton::button, "the way back")
      .Operation("OnKey", &CancelKeyClicksButton::OnKey);
}
REGISTER_COMPONENT(CancelKeyClicksButton, engine::Component);

void CancelKeyClicksButton::OnKey(int key) {
  if (key != engine::Code(engine::KeyCode::Escape) || !object().active() || !enabled()) return;
  engine::SceneObject* target = button.TryGet();
  if (target && target->active()) target->Send("OnClick");
}

}  // namespace game
