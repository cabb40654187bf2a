/*
 * Copies the leaderboard title from the social service to the label on the same object in each
 * Update, so a title that changes later is picked up. Without a label or the service the text
 * stays as it is.
 */
#include "game/frontend/tables/display_table_title.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_social_service.h"

namespace game {

void DisplayTableTitle::Describe(engine::Type<DisplayTableTitle>&) {}
REGISTER_COMPONENT(DisplayTableTitle, engine::Component);

void DisplayTableTitle::Update() {
  engine::UILabel* label = object().GetComponent<engine::UILabel>();
  if (!label || !DependencyLocator::Has<ISocialService>()) return;
  if (ISocialService* social = DependencyLocator::Get<ISocialService>())
    label->SetText(social->GetLeaderboardTitle());
}

}  // namespace game
