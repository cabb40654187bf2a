/*
 * Switches between three displays: an invitation to sign in, a connecting message and an alert.
 * OnEnable picks the first one from the platform, the connection and the service's state.
 * EnableSocialFeatures runs SignIn, which shows the connecting message, initialises the service if
 * needed and logs in. Success goes on to Outcome, which acts on the service's state; failure shows
 * the alert and then the invitation again. signingIn_ spans that whole path, so one sign-in runs
 * at a time.
 */
#include "game/frontend/social/social_features_status_widget.h"

#include <cmath>
#include <string>

#include "engine/scene/enum.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/core/config/ql_config.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/core/text/localisation_helper.h"
#include "game/core/text/text_database.h"
#include "game/services/i_social_service.h"
#include "game/ui/labels/ql_widget_utils.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

namespace {
constexpr float kSettleSeconds = 1;  // before the sign-in and before its outcome shows

// Gives null when no service is registered, so callers test the result.
ISocialService* Social() {
  return DependencyLocator::Has<ISocialService>() ? DependencyLocator::Get<ISocialService>()
                                                  : nullptr;
}

Platform CurrentPlatform() {
  return GameSystems::instance ? GameSystems::instance->currentPlatform : Platform::Standalone;
}

// A row's lines in the player's language, joined for a label.
std::string Localised(const TextDatabaseData& row) {
  TextDatabase* database = TextDatabase::Instance.get();
  // Both a missing database and a row without an id give an empty text.
  if (!database || row.FieldID.empty()) return {};
  return QLWidgetUtils::FormatTextArrayToWidgetLabel(database->GetLocalizedText(row.FieldID));
}

// An object without a tween controller is left as it is.
void Play(const engine::Ref<engine::SceneObject>& object, bool forward) {
  if (!object) return;
  if (UITweenController* tweens = object->GetComponent<UITweenController>()) {
    if (forward)
      tweens->PlayForward();
    else
      tweens->PlayReverse();
  }
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void SocialFeaturesStatusWidget::Describe(engine::Type<SocialFeaturesStatusWidget>& type) {
  type.Field("connectingText", &SocialFeaturesStatusWidget::connectingText)
      .Field("failedToLoginAlertText", &SocialFeaturesStatusWidget::failedToLoginAlertText)
      .Field("noInternetAlertText", &SocialFeaturesStatusWidget::noInternetAlertText)
      .Field("alertDisplayTime", &SocialFeaturesStatusWidget::alertDisplayTime,
             "seconds an alert stays, and the least the connecting display does")
      .Field("alertWidget", &SocialFeaturesStatusWidget::alertWidget)
      .Field("alertTextLabel", &SocialFeaturesStatusWidget::alertTextLabel)
      .Field("enableSocialFeaturesWidget", &SocialFeaturesStatusWidget::enableSocialFeaturesWidget)
      .Field("socialPlatformIcons", &SocialFeaturesStatusWidget::socialPlatformIcons)
      .Field("loginTextLabels", &SocialFeaturesStatusWidget::loginTextLabels)
      .Field("connectingWidget", &SocialFeaturesStatusWidget::connectingWidget)
      .Field("connectingTextLabel", &SocialFeaturesStatusWidget::connectingTextLabel)
      .Operation("EnableSocialFeatures", &SocialFeaturesStatusWidget::EnableSocialFeatures);
}
REGISTER_COMPONENT(SocialFeaturesStatusWidget, engine::Component);

void SocialFeaturesStatusWidget::OnCreate() {
  const std::string platform(engine::EnumName(QLConfig::GetSocialPlatform(CurrentPlatform())));
  for (const engine::Ref<engine::UISprite>& icon : socialPlatformIcons) {
    if (!icon) continue;
    // Kept because the platform's own icon may not exist; hasSprite is asked only after the new
    // name is set, and if it says no the old one is put back.
    const std::string previous = icon->sprite;
    icon->SetSprite(platform + "_SocialPlatformIcon");
    if (!icon->hasSprite()) icon->SetSprite(previous);
  }
  TextDatabase* database = TextDatabase::Instance.get();
  const std::string loginKey = "SocialPlatform_LoginText_" + platform;
  // The player's language comes first, then the row's English, then an empty text. Without a
  // database the login labels keep the text they have.
  if (database) {
    std::vector<std::string> lines;
    if (database->HasLocalizedText(loginKey))
      lines = database->GetLocalizedText(loginKey);
    else if (const TextDatabaseData* row = database->GetTextItem(loginKey))
      lines = row->English;
    const std::string login = QLWidgetUtils::FormatTextArrayToWidgetLabel(lines);
    for (const engine::Ref<engine::UILabel>& label : loginTextLabels)
      if (label) label->SetText(login);
  }
  // Unlike the login labels, this one is blanked when there is no database.
  if (connectingTextLabel) connectingTextLabel->SetText(Localised(connectingText));
}

bool SocialFeaturesStatusWidget::Visible() const {
  auto up = [](const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
  };
  return up(alertWidget) || up(enableSocialFeaturesWidget) || up(connectingWidget);
}

void SocialFeaturesStatusWidget::HideAll() {
  SetShown(alertWidget, false);
  SetShown(enableSocialFeaturesWidget, false);
  SetShown(connectingWidget, false);
}

void SocialFeaturesStatusWidget::OnEnable() {
  HideAll();
  if (!QLConfig::PlatformHasSocialFeatures(CurrentPlatform())) return;
  if (!GameSystems::HasInternet()) {
    // Offline the alert is all that shows: no invitation follows it.
    ShowAlert(Localised(noInternetAlertText), alertDisplayTime);
    return;
  }
  ISocialService* social = Social();
  // Nothing shows when the service is absent, not yet initialised or already signed in.
  if (social && social->Initialized() && !social->IsAuthenticated()) ShowEnableDisplay();
}

void SocialFeaturesStatusWidget::ShowEnableDisplay() {
  SetShown(alertWidget, false);
  SetShown(connectingWidget, false);
  SetShown(enableSocialFeaturesWidget, true);
  Play(enableSocialFeaturesWidget, true);
}

void SocialFeaturesStatusWidget::ShowConnecting() {
  // Outcome measures the least display time of the connecting message from here.
  _authStartTime = engine::Time::realTime();
  SetShown(alertWidget, false);
  SetShown(enableSocialFeaturesWidget, false);
  SetShown(connectingWidget, true);
}

void SocialFeaturesStatusWidget::HideConnecting() {
  if (connectingWidget && connectingWidget->activeSelf()) connectingWidget->SetActive(false);
}

engine::Task<> SocialFeaturesStatusWidget::ShowAlert(std::string text, float displayTime) {
  if (alertTextLabel) alertTextLabel->SetText(text);
  SetShown(alertWidget, true);
  Play(alertWidget, true);
  // Only whole seconds count: 2.9 waits 2 seconds and 0.9 waits 0.
  co_await engine::Seconds(std::trunc(displayTime));
  Play(alertWidget, false);
  SetShown(alertWidget, false);
}

void SocialFeaturesStatusWidget::EnableSocialFeatures() {
  engine::log::Info("SocialFeaturesStatusWidget EnableSocialFeatures");
  StopAllRoutines();
  // The flag is cleared only at the end of SignIn, after Outcome or the failure alert, so presses
  // until then are dropped.
  if (signingIn_) return;
  SignIn();
}

engine::Task<> SocialFeaturesStatusWidget::SignIn() {
  signingIn_ = true;
  ShowConnecting();
  co_await engine::Seconds(kSettleSeconds);
  ISocialService* social = Social();
  if (social && !social->Initialized()) co_await social->Init({});
  // A missing service counts as a refused login and takes the same failure path.
  const bool signedIn = social && co_await social->Login();
  if (signedIn) {
    co_await Outcome();
  } else {
    // A refused request ends with the failure said and the invitation back, not with
    // "connecting" for ever.
    HideConnecting();
    // Awaited, so the invitation comes back only after the alert has gone.
    co_await ShowAlert(Localised(failedToLoginAlertText), alertDisplayTime);
    ShowEnableDisplay();
  }
  signingIn_ = false;
}

engine::Task<> SocialFeaturesStatusWidget::Outcome() {
  // With a start at 10 s and alertDisplayTime 2, a login done at 11.5 waits until 12 and one done
  // at 16 does not wait here; after the settle second the message goes at about 13 or 17.
  while (engine::Time::realTime() < _authStartTime + alertDisplayTime) {
    engine::log::Info("Social Features Widget Waiting for display time");
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(kSettleSeconds);
  HideConnecting();
  ISocialService* social = Social();
  // The state is read after the waits, so what counts is the service's state now and not only
  // Login's result. No service counts as None.
  switch (social ? social->AuthenticationState() : AuthenticationState::None) {
    case AuthenticationState::None:
      ShowEnableDisplay();
      break;
    case AuthenticationState::Authenticating:
      // Shown again, since HideConnecting has just taken it down.
      ShowConnecting();
      break;
    case AuthenticationState::AuthenticatedOnline:
    case AuthenticationState::AuthenticatedLocal:
      HideAll();
      break;
    case AuthenticationState::UnSuccessful: {
      TextDatabase* database = TextDatabase::Instance.get();
      // Without a text in the player's language no alert is shown, but the wait below is still
      // made.
      if (database && !failedToLoginAlertText.FieldID.empty() &&
          database->HasLocalizedText(failedToLoginAlertText.FieldID))
        ShowAlert(Localised(failedToLoginAlertText), alertDisplayTime);
      // One second longer than the alert's own wait: an alertDisplayTime of 2.5 gives 3 here and 2
      // in ShowAlert. SignIn stays busy for that time.
      co_await engine::Seconds(std::trunc(alertDisplayTime + 1));
      break;
    }
  }
}

}  // namespace game
