/*
 * Asks the in-game screen for the player camera at each enabling, unless executeOnlyOnce is set
 * and an earlier enabling has already been counted.
 */
#include "game/level/scripts/enable_player_camera.h"

#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/level/flow/in_game_screen.h"
#include "game/ui/in_game_screen_object.h"

namespace game {

void EnablePlayerCamera::Describe(engine::Type<EnablePlayerCamera>& type) {
  type.Field("showTransition", &EnablePlayerCamera::showTransition)
      .Field("executeOnlyOnce", &EnablePlayerCamera::executeOnlyOnce);
}
REGISTER_COMPONENT(EnablePlayerCamera, engine::Component);

void EnablePlayerCamera::OnEnable() {
  if (executeOnlyOnce && doneOnce)
    engine::log::Error("EnablePlayerCamera Error: Already Done Once");
  else if (InGameScreenObject* screen = InGameScreen())
    screen->EnablePlayerCamera(showTransition);
  // Nothing here clears the flag, so with executeOnlyOnce set a second enabling only logs the
  // error.
  doneOnce = true;
}

}  // namespace game
