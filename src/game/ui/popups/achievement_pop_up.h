#pragma once

// The pop-up of an achievement earned during play: its icon, title and description fade in,
// stay a moment and fade out, with a sound. One pop-up is reused for every achievement. Where
// the platform shows its own banners it stays invisible and only sounds.

#include "engine/scene/ref.h"
#include "game/core/config/resource_keys.h"
#include "game/progress/achievements/achievement_definition.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class AchievementPopUp : public GUIElementBaseClass {
 public:
  ResourceKeys::AudioItemEnum audioItemEnum = ResourceKeys::AudioItemEnum::AchievementReported;
  float tweenTime = 0.5f;                         ///< Seconds of the fade-out.
  float displayTime = 1;                          ///< Seconds at full opacity.
  engine::Ref<engine::UISprite> iconImage;        ///< Optional; from the achievements atlas.
  engine::Ref<engine::UILabel> titleLabel;        ///< Optional.
  engine::Ref<engine::UILabel> descriptionLabel;  ///< Optional.
  bool forceHideVisuals = false;  ///< Keep it invisible: the platform shows its own banner.

  bool IsPlaying() const { return playing_; }
  const AchievementDefinition& assignedAchievement() const { return assigned_; }

  void AssignAchivement(const AchievementDefinition& newAchievemnt);
  void Play();
  void Stop();
  void HideVisuals();

  static void Describe(engine::Type<AchievementPopUp>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Display();
  void SetAlpha(float alpha);
  float Alpha() const;

  AchievementDefinition assigned_;
  bool playing_ = false;
};

}  // namespace game
