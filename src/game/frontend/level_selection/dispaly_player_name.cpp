/*
 * Shows the current player's name on enabling and again whenever the player manager reports a
 * change, listening only while enabled.
 */
#include "game/frontend/level_selection/dispaly_player_name.h"

#include "engine/scene/type.h"
#include "game/progress/player_manager.h"

namespace game {

void DispalyPlayerName::Describe(engine::Type<DispalyPlayerName>& type) {
  type.Operation("UpdateText", &DispalyPlayerName::UpdateText);
}
REGISTER_COMPONENT(DispalyPlayerName, TableLabel);

void DispalyPlayerName::OnEnable() {
  PlayerManager::OnPlayerHasChanged.Add(this, &DispalyPlayerName::UpdateText);
  // The event tells of later changes only, so the present name is written here.
  UpdateText();
}

void DispalyPlayerName::OnDisable() {
  PlayerManager::OnPlayerHasChanged.Remove(this, &DispalyPlayerName::UpdateText);
}

void DispalyPlayerName::UpdateText() {
  // Without a player manager the label keeps its text.
  if (PlayerManager* players = PlayerManager::instance.TryGet())
    Show(players->GetCurrentPlayerName());
}

}  // namespace game
