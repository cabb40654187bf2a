/*
 * Keeps a sprite in step with the high-score table's display mode. Enabling looks up the table on
 * the referenced object, draws once and subscribes to the table's refresh event; each refresh then
 * runs UpdateSubheader, which picks one of three sprite names. Disabling drops the subscription.
 */
#include "game/frontend/tables/widget_subheader.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frontend/tables/high_score_table_ui.h"

namespace game {

void WidgetSubheader::Describe(engine::Type<WidgetSubheader>& type) {
  type.Field("localSubeaderSpriteName", &WidgetSubheader::localSubeaderSpriteName)
      .Field("friendsSubeaderSpriteName", &WidgetSubheader::friendsSubeaderSpriteName)
      .Field("globalSubeaderSpriteName", &WidgetSubheader::globalSubeaderSpriteName)
      .Field("highScoreTableGameObject", &WidgetSubheader::highScoreTableGameObject);
}
REGISTER_COMPONENT(WidgetSubheader, engine::Component);

void WidgetSubheader::OnEnable() {
  if (highScoreTableGameObject)
    if (HighScoreTableUI* table = highScoreTableGameObject->GetComponent<HighScoreTableUI>())
      table_ = *table;
  // The event reports only later refreshes, so this direct call shows the mode the table already
  // has.
  UpdateSubheader();
  if (table_) table_->OnRefreshUI.Add(this, &WidgetSubheader::UpdateSubheader);
}

void WidgetSubheader::OnDisable() {
  if (table_) table_->OnRefreshUI.Remove(this, &WidgetSubheader::UpdateSubheader);
}

void WidgetSubheader::UpdateSubheader() {
  engine::UISprite* sprite = object().GetComponent<engine::UISprite>();
  // Without a sprite on this object or a table, the picture stays as it was.
  if (!sprite || !table_) return;
  switch (table_->currentlyDisplayingTable) {
    case HighScoreTableUI::DisplayMode::Friends:
      sprite->SetSprite(friendsSubeaderSpriteName);
      break;
    case HighScoreTableUI::DisplayMode::Global:
      sprite->SetSprite(globalSubeaderSpriteName);
      break;
    case HighScoreTableUI::DisplayMode::Local:
      sprite->SetSprite(localSubeaderSpriteName);
      break;
  }
}

}  // namespace game
