/*
 * Writes the player's support id to the label on the same object, once, at creation.
 */
#include "game/frontend/level_selection/display_support_id.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/progress/player_manager.h"

namespace game {

void DisplaySupportId::Describe(engine::Type<DisplaySupportId>&) {}
REGISTER_COMPONENT(DisplaySupportId, engine::Component);

void DisplaySupportId::OnCreate() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  PlayerManager* players = PlayerManager::instance.TryGet();
  // Without a player manager the label is emptied, so no placeholder text from the scene remains.
  label->SetText(players ? players->SupportId : std::string());
}

}  // namespace game
