/*
 * Fills one row of the achievements list and keeps it blank until it is filled. Enabling an
 * unfilled row switches its labels and icon off; Initialize then sets them, shows them and starts
 * the row's tween. From then on Update asks the owning table each frame whether a build is running
 * and lets the row be dragged only when none is.
 */
#include "game/frontend/tables/achievements_table_ui_item.h"

#include <string>
#include <string_view>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_drag_scroll_view.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/tables/achievements_table_ui.h"
#include "game/progress/achievements.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {
constexpr std::string_view kIconFolder = "AchievementIcons/";
constexpr const char* kUnearnedIcon = "unearned";
constexpr int kIconDepth = 6;

// The icon's picture in the achievements atlas, from its resource path.
std::string IconName(std::string_view image) {
  // A string shorter than the folder is safe here, since substr stops at its end.
  // "AchievementIcons/first" becomes "first", and a name without the folder is kept whole.
  if (image.substr(0, kIconFolder.size()) == kIconFolder) image.remove_prefix(kIconFolder.size());
  return std::string(image);
}
}  // namespace

void AchievementsTableUIItem::Describe(engine::Type<AchievementsTableUIItem>& type) {
  type.Field("titleLabel", &AchievementsTableUIItem::titleLabel)
      .Field("descriptionLabel", &AchievementsTableUIItem::descriptionLabel)
      .Field("completedIcon", &AchievementsTableUIItem::completedIcon);
}
REGISTER_COMPONENT(AchievementsTableUIItem, engine::Component);

void AchievementsTableUIItem::OnCreate() {
  if (UITweenController* tweens = object().GetComponent<UITweenController>()) tweens_ = *tweens;
  if (engine::UIDragScrollView* drag = object().GetComponent<engine::UIDragScrollView>())
    dragScroll_ = *drag;
}

void AchievementsTableUIItem::ShowWidgets(bool shown) {
  if (titleLabel) titleLabel->SetEnabled(shown);
  if (descriptionLabel) descriptionLabel->SetEnabled(shown);
  if (completedIcon) completedIcon->SetEnabled(shown);
}

void AchievementsTableUIItem::OnEnable() {
  // A filled row that is switched off and on again keeps what it shows.
  if (!_initialized) ShowWidgets(false);
}

void AchievementsTableUIItem::Initialize(const AchievementDefinition& definition,
                                         AchievementsTableUI& table) {
  assignedAchievementDefinition = definition;
  _achievementsTable = table;
  // Without the game systems the achievement counts as not completed, so the row still gets the
  // text and icon of an unearned one.
  Achievements* achievements = GameSystems::instance ? GameSystems::Achievements() : nullptr;
  const bool completed = achievements && achievements->CheckIfCompleted(definition.shortID);
  const AchievementDescription& text = definition.description;
  if (titleLabel) titleLabel->SetText(text.title);
  if (descriptionLabel)
    descriptionLabel->SetText(completed ? text.earnedDescription : text.preEarnedDescription);
  if (completedIcon) {
    completedIcon->SetSprite(completed ? IconName(text.image) : kUnearnedIcon);
    completedIcon->depth = kIconDepth;
  }
  // Comes after the texts and the sprite are set, so the row never shows half filled.
  ShowWidgets(true);
  if (tweens_) tweens_->PlayForward();
  _initialized = true;
}

void AchievementsTableUIItem::Update() {
  if (!_initialized || !dragScroll_) return;
  // With no table to ask, the row stays draggable.
  const bool draggable = !_achievementsTable || _achievementsTable->AllowInteraction();
  if (dragScroll_->enabled() != draggable) dragScroll_->SetEnabled(draggable);
}

void AchievementsTableUIItem::OnDestroy() {
  _achievementsTable = {};
  _initialized = false;
}

}  // namespace game
