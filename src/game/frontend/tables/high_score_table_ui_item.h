#pragma once

// One row of the high-score table: rank, name and stars, in the player's colour on the player's
// own row.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/progress/high_score_data.h"

namespace engine {
class UIDragScrollView;
class UILabel;
}  // namespace engine

namespace game {

class HighScoreTableUI;
class UITweenController;

class HighScoreTableUIItem : public engine::Component {
 public:
  engine::Ref<engine::UILabel> rankLabel;
  engine::Ref<engine::UILabel> nameLabel;
  engine::Ref<engine::UILabel> scoreLabel;
  engine::Color entryIsPlayerColor{1.0f, 0.42f, 0.10f, 1.0f};  ///< The player's own row.

  void Initialize(const HighScoreEntry& entry, HighScoreTableUI& controller);
  void OnRefreshUI();
  const HighScoreEntry& entry() const { return _entryToDisplay; }
  bool isPlayersRow() const;

  static void Describe(engine::Type<HighScoreTableUIItem>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowLabels(bool shown);

  engine::Color _defaultColor = engine::Color::white;
  HighScoreEntry _entryToDisplay;
  engine::Ref<UITweenController> tweens_;
  engine::Ref<engine::UIDragScrollView> dragScroll_;
  engine::Ref<HighScoreTableUI> m_controller;
  bool m_initialized = false;
};

}  // namespace game
