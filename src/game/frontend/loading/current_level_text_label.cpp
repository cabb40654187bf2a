#include "game/frontend/loading/current_level_text_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/text_database.h"
#include "game/ui/labels/assign_text_database_text_to_label.h"

namespace game {

void CurrentLevelTextLabel::Describe(engine::Type<CurrentLevelTextLabel>& type) {
  type.Field("keyPrefix", &CurrentLevelTextLabel::keyPrefix,
             "start of the text's key, before the current level's id");
}
REGISTER_COMPONENT(CurrentLevelTextLabel, engine::Component);

void CurrentLevelTextLabel::OnEnable() {
  shownFor_.clear();
  shown_ = false;
  // A label left over from the last level must not show its name while this one loads.
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->SetText("");
  Update();
}

void CurrentLevelTextLabel::Update() {
  if (!GameSystems::isReady || !TextDatabase::IsReady()) return;
  const GameManager* manager = GameSystems::GameManager();
  const std::string level = manager ? manager->currentLevelID : "";
  if (shown_ && level == shownFor_) return;
  shownFor_ = level;
  shown_ = true;
  const std::string key = keyPrefix + level;
  const bool known = !level.empty() && TextDatabase::Instance->Find(key);
  // The label's own text component does the rest: the language, its changes, the capitals.
  auto* text = object().GetComponent<AssignTextDatabaseTextToLabel>();
  if (!text) text = &object().AddComponent<AssignTextDatabaseTextToLabel>();
  text->fieldID = known ? key : "";
  if (known) {
    text->AssignLocalizedText();
  } else if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) {
    label->SetText("");
  }
}

}  // namespace game
