/*
 * Two paths lead to the same click. OnKey takes Escape when the toolkit tells it to this object,
 * and Update polls the configured cancel keys for a focus further down. Both ask Answers first and
 * end in Click, which stamps the world and tick into statics shared by all instances; Update reads
 * that stamp so that it does not answer a press again.
 */
#include "game/frontend/controls/cancel_key_clicks_button.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_event_system.h"

namespace game {

// World and tick are kept as a pair, so an equal frame number in another world does not count as
// answered. The starting null matches no world.
const void* CancelKeyClicksButton::answeredWorld_ = nullptr;
std::int64_t CancelKeyClicksButton::answeredTick_ = -1;

void CancelKeyClicksButton::Describe(engine::Type<CancelKeyClicksButton>& type) {
  type.Field("button", &CancelKeyClicksButton::button, "the way back")
      .Field("anywhereBelow", &CancelKeyClicksButton::anywhereBelow,
             "also while the focus is on anything below this object")
      .Field("onlyFocusButton", &CancelKeyClicksButton::onlyFocusButton,
             "move the key focus onto the button instead of clicking it")
      .Operation("OnKey", &CancelKeyClicksButton::OnKey);
}
REGISTER_COMPONENT(CancelKeyClicksButton, engine::Component);

void CancelKeyClicksButton::OnKey(int key) {
  if (key != engine::Code(engine::KeyCode::Escape) || !Answers(object())) return;
  Click();
}

void CancelKeyClicksButton::Update() {
  if (!anywhereBelow || AnsweredThisTick()) return;
  if (!engine::UiEventSystem::Exists() || !engine::Input::Exists()) return;
  const engine::UiEventSystem& events = engine::UiEventSystem::Get();
  const engine::Input& input = engine::Input::Get();
  const engine::UiInputSettings& keys = events.settings;
  // Codes from JoystickButton0 upwards heed the controller setting, lower ones the keyboard
  // setting.
  auto down = [&](engine::KeyCode key) {
    const bool pad = engine::Code(key) >= engine::Code(engine::KeyCode::JoystickButton0);
    return (pad ? keys.controller : keys.keyboard) && input.GetKeyDown(key);
  };
  if (!down(keys.cancelKey) && !down(keys.cancelKey2)) return;
  // The focus itself was told by the toolkit, through OnKey.
  const engine::SceneObject* focus = events.selected();
  if (!focus || focus == &object() || !focus->IsChildOf(object()) || !Answers(*focus)) return;
  // A nearer one, between the focus and this object, answers instead.
  for (const engine::SceneObject* at = focus; at != &object(); at = at->parent()) {
    // The walk cannot run past the root, because IsChildOf has already shown that this object lies
    // above the focus. A nearer one that does not answer, say because its button is inactive, is
    // passed over.
    for (const CancelKeyClicksButton* nearer : at->GetComponents<CancelKeyClicksButton>())
      if (nearer->Answers(*focus)) return;
  }
  Click();
}

bool CancelKeyClicksButton::Answers(const engine::SceneObject& focus) const {
  if (!object().active() || !enabled()) return false;
  if (&focus != &object() && !anywhereBelow) return false;
  const engine::SceneObject* target = button.TryGet();
  // Click sends to the target without testing it again, so it must only be called after this has
  // returned true.
  return target && target->active();
}

bool CancelKeyClicksButton::AnsweredThisTick() {
  return answeredWorld_ == &engine::World::Get() && answeredTick_ == engine::Time::frameCount();
}

void CancelKeyClicksButton::Click() {
  // The stamp goes in before the click, so that anything OnClick sets off in this tick already
  // finds the press answered.
  answeredWorld_ = &engine::World::Get();
  answeredTick_ = engine::Time::frameCount();
  if (engine::UiEventSystem::Exists()) engine::UiEventSystem::Get().NoteCancelAnswered();
  engine::SceneObject* target = button.TryGet();
  if (onlyFocusButton) {
    if (engine::UiEventSystem::Exists()) engine::UiEventSystem::Get().SetSelected(target);
    return;
  }
  target->Send("OnClick");
}

}  // namespace game
