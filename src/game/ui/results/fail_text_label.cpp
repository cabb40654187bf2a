/*
 * Puts the level manager's `failText` on the label each time the component is enabled; while the
 * level systems are not ready or hold no level, the label is left alone.
 */
#include "game/ui/results/fail_text_label.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/ui/results/result_texts.h"

namespace game {

void FailTextLabel::Describe(engine::Type<FailTextLabel>&) {}
REGISTER_COMPONENT(FailTextLabel, engine::Component);

void FailTextLabel::OnEnable() {
  LevelManager* level = LevelSystems::LevelManager();
  if (LevelSystems::isReady && level) ResultTexts::SetLabel(*this, level->failText);
}

}  // namespace game
