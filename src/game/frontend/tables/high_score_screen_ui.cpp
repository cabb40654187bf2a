/*
 * Decides, each time the screen is enabled, between the score table and the sign-in panel. A
 * signed-in player gets the table at once; otherwise the table is hidden, the panel is switched on
 * and a routine polls for the sign-in. Both ways end in ShowTable, which also switches the panel
 * off.
 */
#include "game/frontend/tables/high_score_screen_ui.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/frontend/social/social_features_status_widget.h"
#include "game/frontend/tables/high_score_table_ui.h"
#include "game/services/i_social_service.h"

namespace game {

void HighScoreScreenUI::Describe(engine::Type<HighScoreScreenUI>& type) {
  type.Field("highScoreTableUi", &HighScoreScreenUI::highScoreTableUi)
      .Field("socialFeaturesStatusWidget", &HighScoreScreenUI::socialFeaturesStatusWidget);
}
REGISTER_COMPONENT(HighScoreScreenUI, engine::Component);

bool HighScoreScreenUI::SignedIn() const {
  if (!DependencyLocator::Has<ISocialService>()) return false;
  ISocialService* social = DependencyLocator::Get<ISocialService>();
  return social && social->IsAuthenticated();
}

void HighScoreScreenUI::ShowTable() {
  if (highScoreTableUi) highScoreTableUi->Show();
  if (socialFeaturesStatusWidget) socialFeaturesStatusWidget->object().SetActive(false);
}

void HighScoreScreenUI::OnEnable() {
  // Clears the rows and any build left from the last visit before either path is taken.
  if (highScoreTableUi) highScoreTableUi->ResetDisplay();
  if (QLConfig::UseSocialFeatures && SignedIn()) {
    ShowTable();
    return;
  }
  StartRoutine(WaitForSignIn());
  if (highScoreTableUi) highScoreTableUi->HideAll();
  if (socialFeaturesStatusWidget) socialFeaturesStatusWidget->object().SetActive(true);
}

engine::Routine HighScoreScreenUI::WaitForSignIn() {
  while (!SignedIn()) co_await engine::NextFrame();
  // The panel says its last word (signed in, or an alert) before the table shows.
  while (socialFeaturesStatusWidget && socialFeaturesStatusWidget->Visible())
    co_await engine::NextFrame();
  ShowTable();
}

void HighScoreScreenUI::OnFocusChanged(bool hasFocus) {
  // The player may have signed in outside the game. The table then shows at once, without waiting
  // for the panel to finish as WaitForSignIn does.
  if (hasFocus && SignedIn()) ShowTable();
}

}  // namespace game
