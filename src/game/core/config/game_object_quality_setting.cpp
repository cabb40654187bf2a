/*
 * Switches an object off at creation when it needs more detail of its category than the stored
 * quality level allows; a later change of level is not looked at here.
 */
#include "game/core/config/game_object_quality_setting.h"

#include "engine/scene/field_codec.h"
#include "game/core/config/ql_config.h"

namespace game {

void GameObjectQualitySetting::Describe(engine::Type<GameObjectQualitySetting>& type) {
  type.Field("category", &GameObjectQualitySetting::category)
      .Field("level", &GameObjectQualitySetting::level,
             "detail needed: removed when the quality level allows less");
}
REGISTER_COMPONENT(GameObjectQualitySetting, engine::Component);

void GameObjectQualitySetting::OnCreate() {
  const QualityLevelDefinition& quality = QLConfig::QualityLevel();
  int limit = 0;
  switch (category) {
    case QualityCatgeory::LevelDetail:
      limit = quality.maxLevelDetail;
      break;
    case QualityCatgeory::VFXDetail:
      limit = quality.maxVfxDetail;
      break;
    case QualityCatgeory::UIDetail:
      limit = quality.maxUIDetail;
      break;
    case QualityCatgeory::Shaders:
      // Shader detail is the renderer's to apply from the selected level; nothing is removed.
      return;
  }
  // Equal is enough to stay: with a limit of 0 level 1 goes and level 0 stays, with a limit of 10
  // level 10 still stays.
  if (limit < level) object().SetActive(false);
}

}  // namespace game
