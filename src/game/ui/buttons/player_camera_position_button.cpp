/*
 * Raises the camera-position event with this button's index, unless the last accepted call was
 * less than coolDown game seconds ago.
 */
#include "game/ui/buttons/player_camera_position_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "game/core/config/game_events.h"

namespace game {

void PlayerCameraPositionButton::Describe(engine::Type<PlayerCameraPositionButton>& type) {
  type.Field("index", &PlayerCameraPositionButton::index, "the camera position chosen")
      .Field("coolDown", &PlayerCameraPositionButton::coolDown, "game seconds")
      .Operation("OnPress", &PlayerCameraPositionButton::OnPress);
}
REGISTER_COMPONENT(PlayerCameraPositionButton, engine::Component);

void PlayerCameraPositionButton::OnPress(bool) {
  double now = engine::Time::gameTime();
  // The release of a short press comes within the cool-down and is passed over.
  if (lastPress_ > 0 && now < lastPress_ + coolDown) return;
  GameEvents::InGameUI::RaiseOnChangeCameraPos(index);
  // Only accepted calls move this time: with a coolDown of 1, after one at 10 s, a call at 10.2 is
  // dropped and one at 11 answers.
  lastPress_ = now;
}

}  // namespace game
