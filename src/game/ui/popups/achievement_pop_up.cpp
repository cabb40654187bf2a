/*
 * Shows one assigned achievement at a time: AssignAchivement stores the definition, then Play
 * sounds, fills in the widgets and starts the fades. The fade-in's completion starts the delayed
 * fade-out, whose completion clears playing_, which callers poll through IsPlaying. The opacity
 * changes go through SetAlpha, where forceHideVisuals can hold them at zero.
 */
#include "game/ui/popups/achievement_pop_up.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/value_tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_table.h"
#include "engine/widgets/widget.h"
#include "game/core/config/ql_config.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/achievements.h"

namespace game {

namespace {

constexpr float kFadeInSeconds = 0.5f;

// "AchievementIcons/KeepOut" is the picture "keepout" of the achievements atlas.
std::string IconSprite(const std::string& image) {
  // Without a slash find_last_of returns npos, and adding 1 wraps to 0, so the whole name is kept.
  std::string name = image.substr(image.find_last_of('/') + 1);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

void AchievementPopUp::Describe(engine::Type<AchievementPopUp>& type) {
  type.Field("audioItemEnum", &AchievementPopUp::audioItemEnum, "the sound")
      .Field("tweenTime", &AchievementPopUp::tweenTime, "seconds of the fade-out")
      .Field("displayTime", &AchievementPopUp::displayTime, "seconds at full opacity")
      .Field("iconImage", &AchievementPopUp::iconImage)
      .Field("titleLabel", &AchievementPopUp::titleLabel)
      .Field("descriptionLabel", &AchievementPopUp::descriptionLabel)
      .Operation("Play", &AchievementPopUp::Play)
      .Operation("Stop", &AchievementPopUp::Stop)
      .Operation("HideVisuals", &AchievementPopUp::HideVisuals);
}
REGISTER_COMPONENT(AchievementPopUp, GUIElementBaseClass);

void AchievementPopUp::OnCreate() { SetAlpha(0); }

// The tween callbacks capture this, so they are cancelled before the component goes.
void AchievementPopUp::OnDestroy() {
  engine::log::Info("AchievementPopUp OnDestroy");
  Stop();
}

float AchievementPopUp::Alpha() const {
  auto* widget = object().GetComponent<engine::Widget>();
  return widget ? widget->alpha() : 0;
}

// With forceHideVisuals set the tweens still run and only their result is held at 0, so playing_
// ends after the same time as for a visible pop-up.
void AchievementPopUp::SetAlpha(float alpha) {
  if (auto* widget = object().GetComponent<engine::Widget>())
    widget->SetAlpha(forceHideVisuals ? 0 : alpha);
}

void AchievementPopUp::HideVisuals() { SetAlpha(0); }

void AchievementPopUp::AssignAchivement(const AchievementDefinition& newAchievemnt) {
  assigned_ = newAchievemnt;
  playing_ = false;
  if (engine::UILabel* title = titleLabel.TryGet()) title->SetText(assigned_.description.title);
  if (engine::UILabel* text = descriptionLabel.TryGet())
    text->SetText(assigned_.description.earnedDescription);
}

void AchievementPopUp::Play() {
  playing_ = true;
  if (engine::Audio::Exists()) engine::Audio::Get().Play(engine::EnumName(audioItemEnum));
  // Set before Display, whose tweens read it through SetAlpha.
  forceHideVisuals = QLConfig::UsingNativeAchivementPopups;
  Display();
}

void AchievementPopUp::Display() {
  const AchievementDescription& text = assigned_.description;
  if (engine::UISprite* icon = iconImage.TryGet()) icon->sprite = IconSprite(text.image);
  if (engine::UILabel* title = titleLabel.TryGet()) title->SetText(text.title);
  if (engine::UILabel* description = descriptionLabel.TryGet()) {
    Achievements* achievements = GameSystems::Achievements();
    // The stored completion decides the wording, so this may replace the earned text that
    // AssignAchivement put there.
    bool earned = achievements && achievements->CheckIfCompleted(assigned_.shortID);
    description->SetText(earned ? text.earnedDescription : text.preEarnedDescription);
  }
  if (auto* table = object().GetComponentInChildren<engine::UITable>()) {
    // The texts are set first, as the table lays out its contents from their present state.
    table->Reposition();
    table->object().SetLocalPosition({-table->padding.x, 0, 0});
  }
  // A replay must not leave an older fade writing the same alpha; the new one starts from the
  // opacity reached so far.
  engine::ValueTween::Cancel(object());
  engine::ValueTween::Start(
      object(), Alpha(), 1, kFadeInSeconds, [this](float a) { SetAlpha(a); },
      [this] {
        // The delay is the time at full opacity. With the default values a pop-up takes 0.5 + 1 +
        // 0.5 = 2 seconds from a start at zero.
        engine::ValueTweenOptions hold;
        hold.delay = displayTime;
        engine::ValueTween::Start(
            object(), Alpha(), 0, tweenTime, [this](float a) { SetAlpha(a); },
            [this] { playing_ = false; }, hold);
      });
}

void AchievementPopUp::Stop() {
  playing_ = false;
  engine::ValueTween::Cancel(object());
  SetAlpha(0);
}

}  // namespace game
