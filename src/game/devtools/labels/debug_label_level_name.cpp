/*
 * Writes the current level's scene file name into the label found on creation, once at each
 * enabling.
 */
#include "game/devtools/labels/debug_label_level_name.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_label.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {

void DebugLabelLevelName::Describe(engine::Type<DebugLabelLevelName>&) {}
REGISTER_COMPONENT(DebugLabelLevelName, engine::Component);

void DebugLabelLevelName::OnCreate() {
  label_ = engine::Ref<engine::UILabel>(GetComponent<engine::UILabel>());
}

void DebugLabelLevelName::OnEnable() {
  // Without a label or a game manager the old text stays; a later change of level shows only after
  // the next enabling.
  engine::UILabel* label = label_.TryGet();
  const GameManager* game = GameSystems::GameManager();
  if (label && game) label->SetText(game->nameOfCurrentLevelSceneFile);
}

}  // namespace game
