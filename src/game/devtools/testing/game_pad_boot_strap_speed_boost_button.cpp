/*
 * Lets the "Fire2" button work the touch speed boost button on the same object, by calling the
 * OnPress that a touch would use. OnEnable finds the button and Update turns the held state into
 * presses and releases. The warning on each enable shows in the log that this helper is present.
 */
#include "game/devtools/testing/game_pad_boot_strap_speed_boost_button.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_button.h"
#include "game/player/touch/speed_boost_button.h"

namespace game {

void GamePadBootStrapSpeedBoostButton::Describe(
    engine::Type<GamePadBootStrapSpeedBoostButton>& type) {
  type.Field("hasBeenUsed", &GamePadBootStrapSpeedBoostButton::hasBeenUsed);
}
REGISTER_COMPONENT(GamePadBootStrapSpeedBoostButton, engine::Component);

void GamePadBootStrapSpeedBoostButton::OnEnable() {
  hasBeenUsed = false;
  _speedBoostButton = engine::Ref<SpeedBoostButton>(GetComponent<SpeedBoostButton>());
  _button = engine::Ref<engine::UIButton>(GetComponent<engine::UIButton>());
  engine::log::Warning("GamePadBootStrapSpeedBoostButton is in build");
}

void GamePadBootStrapSpeedBoostButton::Update() {
  SpeedBoostButton* boost = _speedBoostButton.TryGet();
  if (!boost || !engine::Input::Exists()) return;
  const bool held = engine::Input::Get().GetButton("Fire2");
  // While the boost already counts as pressed, holding the button does not press it again.
  if (held && !boost->isPressed) {
    boost->OnPress(true);
    hasBeenUsed = true;
  } else if (!held && hasBeenUsed) {
    boost->OnPress(false);
  }
}

}  // namespace game
