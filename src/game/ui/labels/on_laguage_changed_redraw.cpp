/*
 * On enable, compares the game's language with the one this label last saw, and on a difference
 * marks the label as changed and may reposition the parent's table.
 */
#include "game/ui/labels/on_laguage_changed_redraw.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_table.h"
#include "game/core/systems/game_systems.h"

namespace game {

void OnLaguageChangedRedraw::Describe(engine::Type<OnLaguageChangedRedraw>& type) {
  type.Field("refreshParentTable", &OnLaguageChangedRedraw::refreshParentTable);
}
REGISTER_COMPONENT(OnLaguageChangedRedraw, engine::Component);

void OnLaguageChangedRedraw::OnEnable() {
  GameSystems* systems = GameSystems::instance.TryGet();
  // The remembered language starts as English, so a first showing in English does nothing and
  // leaves executed_ false. Returning before the language is stored lets a later enable try again
  // once the systems are ready.
  if (!GameSystems::isReady || !systems || systems->currentLanguage == currentLanguage_) return;
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>()) label->MarkChanged();
  currentLanguage_ = systems->currentLanguage;
  engine::SceneObject* parent = object().parent();
  engine::UITable* table = parent ? parent->GetComponent<engine::UITable>() : nullptr;
  if (refreshParentTable && table) table->Reposition();
  executed_ = true;
}

void OnLaguageChangedRedraw::OnDisable() { executed_ = false; }

}  // namespace game
