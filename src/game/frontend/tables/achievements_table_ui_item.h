#pragma once

// One row of the achievements list: the title, the earned or still-to-earn description, and the
// achievement's own icon once earned or the shared "unearned" one before.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/progress/achievements/achievement_definition.h"

namespace engine {
class UIDragScrollView;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class AchievementsTableUI;
class UITweenController;

class AchievementsTableUIItem : public engine::Component {
 public:
  AchievementDefinition assignedAchievementDefinition;
  engine::Ref<engine::UILabel> titleLabel;
  engine::Ref<engine::UILabel> descriptionLabel;
  engine::Ref<engine::UISprite> completedIcon;

  void Initialize(const AchievementDefinition& definition, AchievementsTableUI& table);
  bool initialized() const { return _initialized; }

  static void Describe(engine::Type<AchievementsTableUIItem>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowWidgets(bool shown);

  engine::Ref<UITweenController> tweens_;
  engine::Ref<engine::UIDragScrollView> dragScroll_;
  engine::Ref<AchievementsTableUI> _achievementsTable;
  bool _initialized = false;
};

}  // namespace game
