/*
 * Copies the level manager's `missionText` to the label once per enabling; a later change is not
 * followed, and with no level the label keeps what it had.
 */
#include "game/ui/results/mission_text_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/results/result_texts.h"

namespace game {

void MissionTextLabel::Describe(engine::Type<MissionTextLabel>&) {}
REGISTER_COMPONENT(MissionTextLabel, engine::Component);

void MissionTextLabel::OnEnable() {
  if (LevelManager* level = LevelSystems::LevelManager())
    ResultTexts::SetLabel(*this, level->missionText);
}

}  // namespace game
