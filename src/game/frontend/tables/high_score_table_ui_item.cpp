/*
 * Shows one score entry in three labels and colours them by whether the entry belongs to the
 * current player. The labels are off until Initialize stores the entry, sets texts and colour,
 * switches them on and starts the tween. After that Update keeps dragging blocked for as long as
 * the owning table is being built.
 */
#include "game/frontend/tables/high_score_table_ui_item.h"

#include <string>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_drag_scroll_view.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/tables/high_score_table_ui.h"
#include "game/progress/player_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

void HighScoreTableUIItem::Describe(engine::Type<HighScoreTableUIItem>& type) {
  type.Field("rankLabel", &HighScoreTableUIItem::rankLabel)
      .Field("nameLabel", &HighScoreTableUIItem::nameLabel)
      .Field("scoreLabel", &HighScoreTableUIItem::scoreLabel)
      .Field("entryIsPlayerColor", &HighScoreTableUIItem::entryIsPlayerColor,
             "colour of the player's own row")
      .Operation("OnRefreshUI", &HighScoreTableUIItem::OnRefreshUI);
}
REGISTER_COMPONENT(HighScoreTableUIItem, engine::Component);

void HighScoreTableUIItem::OnCreate() {
  if (UITweenController* tweens = object().GetComponent<UITweenController>()) tweens_ = *tweens;
  if (engine::UIDragScrollView* drag = object().GetComponent<engine::UIDragScrollView>())
    dragScroll_ = *drag;
  // Taken before Initialize recolours anything. This one colour serves all three labels on other
  // players' rows.
  if (nameLabel) _defaultColor = nameLabel->color;
}

void HighScoreTableUIItem::ShowLabels(bool shown) {
  for (const engine::Ref<engine::UILabel>& label : {rankLabel, nameLabel, scoreLabel})
    if (label) label->SetEnabled(shown);
}

// Enabling and disabling both blank the row, and only Initialize shows the labels, so it has to be
// called after the row is enabled.
void HighScoreTableUIItem::OnEnable() { ShowLabels(false); }
void HighScoreTableUIItem::OnDisable() { ShowLabels(false); }

bool HighScoreTableUIItem::isPlayersRow() const {
  PlayerManager* players = GameSystems::instance ? GameSystems::PlayerManager() : nullptr;
  // Players are matched by ID and not by name. Without the game systems no row counts as the
  // player's.
  return players && _entryToDisplay.playerID == players->GetCurrentPlayerID();
}

void HighScoreTableUIItem::Initialize(const HighScoreEntry& entry, HighScoreTableUI& controller) {
  // Stored first, because isPlayersRow below compares the stored entry and not the argument.
  _entryToDisplay = entry;
  m_controller = controller;
  if (rankLabel) rankLabel->SetText(std::to_string(entry.rank) + ".");
  if (scoreLabel) scoreLabel->SetText(std::to_string(entry.playerScore));
  if (nameLabel) nameLabel->SetText(entry.playerName);
  m_initialized = true;
  const engine::Color color = isPlayersRow() ? entryIsPlayerColor : _defaultColor;
  for (const engine::Ref<engine::UILabel>& label : {rankLabel, nameLabel, scoreLabel})
    if (label) label->SetColor(color);
  ShowLabels(true);
  if (tweens_) tweens_->PlayForward();
}

void HighScoreTableUIItem::Update() {
  if (!m_initialized || !dragScroll_) return;
  // A row whose table reference is empty stays draggable.
  const bool draggable = !m_controller || m_controller->AllowInteraction();
  // The component is touched only when the answer changes, not on each frame.
  if (dragScroll_->enabled() != draggable) dragScroll_->SetEnabled(draggable);
}

void HighScoreTableUIItem::OnRefreshUI() {
  engine::log::Info("OnRefreshUI");
  // Marks the labels as changed without giving them new text or colour.
  for (const engine::Ref<engine::UILabel>& label : {rankLabel, nameLabel, scoreLabel})
    if (label) label->MarkChanged();
}

void HighScoreTableUIItem::OnDestroy() {
  m_controller = {};
  m_initialized = false;
}

}  // namespace game
