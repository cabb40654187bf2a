/*
 * Opens the social service's own leaderboard or achievement screen, as openView says. The build's
 * setting is checked twice: on creation, where the object switches itself off, and again on a
 * click. OpenGameCenterView skips that check and needs only the service.
 */
#include "game/frontend/tables/show_native_social_platform_ui_button.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/i_social_service.h"

namespace game {

void ShowNativeSocialPlatformUIButton::Describe(
    engine::Type<ShowNativeSocialPlatformUIButton>& type) {
  type.Field("openView", &ShowNativeSocialPlatformUIButton::openView)
      .Operation("OnClick", &ShowNativeSocialPlatformUIButton::OnClick)
      .Operation("OpenGameCenterView", &ShowNativeSocialPlatformUIButton::OpenGameCenterView);
}
REGISTER_COMPONENT(ShowNativeSocialPlatformUIButton, engine::Component);

void ShowNativeSocialPlatformUIButton::OnCreate() {
  if (!QLConfig::AllowOpenNativeSocialPlatformUI) object().SetActive(false);
}

void ShowNativeSocialPlatformUIButton::OnClick() {
  // Holds even if something else has made the button active again after OnCreate.
  if (QLConfig::AllowOpenNativeSocialPlatformUI) OpenGameCenterView();
}

void ShowNativeSocialPlatformUIButton::OpenGameCenterView() {
  // Without the service the call does nothing.
  if (!DependencyLocator::Has<ISocialService>()) return;
  ISocialService* social = DependencyLocator::Get<ISocialService>();
  if (!social) return;
  // The screen opens, or not, on its own: nothing waits for the answer.
  if (openView == View::Achievements)
    social->ShowNativeAchievements();
  else
    social->ShowNativeLeaderboards();
}

}  // namespace game
