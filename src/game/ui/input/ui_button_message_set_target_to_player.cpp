/*
 * Follows the chain from player manager to current player to vehicle and makes the vehicle the
 * target of the button's message. If a link is missing, the target stays as it was.
 */
#include "game/ui/input/ui_button_message_set_target_to_player.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_button_message.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/progress/player_manager.h"

namespace game {

void UIButtonMessageSetTargetToPlayer::Describe(engine::Type<UIButtonMessageSetTargetToPlayer>&) {}
REGISTER_COMPONENT(UIButtonMessageSetTargetToPlayer, engine::Component);

// Looked up at each enabling, so a change of vehicle is picked up only when the button is next
// enabled.
void UIButtonMessageSetTargetToPlayer::OnEnable() {
  auto* message = object().GetComponent<engine::UIButtonMessage>();
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  if (message && vehicle) message->target = vehicle;
}

}  // namespace game
