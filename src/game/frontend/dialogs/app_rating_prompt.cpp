/*
 * Offers the dialog to the rating service as a callback that takes the page's address. A call to
 * it stores the address and reveals the object; each button then passes its answer to the service,
 * if there is one, and hides the object again.
 */
#include "game/frontend/dialogs/app_rating_prompt.h"

#include "engine/platform/browser.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/log.h"
#include "game/core/services/dependency_locator.h"
#include "game/services/rating/app_rating_service.h"

namespace game {

namespace {
// Asks Has before Get, so without a registered service the buttons still close the dialog.
IAppRatingService* Service() {
  return DependencyLocator::Has<IAppRatingService>() ? DependencyLocator::Get<IAppRatingService>()
                                                     : nullptr;
}
}  // namespace

void AppRatingPrompt::Describe(engine::Type<AppRatingPrompt>& type) {
  type.Operation("Rate", &AppRatingPrompt::Rate)
      .Operation("Later", &AppRatingPrompt::Later)
      .Operation("Never", &AppRatingPrompt::Never);
}
REGISTER_COMPONENT(AppRatingPrompt, engine::Component);

void AppRatingPrompt::OnCreate() {
  // The callback holds a Ref rather than this, and looks the dialog up at each call, so it does
  // nothing once the dialog is gone.
  engine::Ref<AppRatingPrompt> self = *this;
  AppRatingService::SetPrompt([self](const std::string& url) {
    if (AppRatingPrompt* prompt = self.TryGet()) prompt->Show(url);
  });
  object().SetActive(false);
}

void AppRatingPrompt::OnDestroy() { AppRatingService::SetPrompt({}); }

void AppRatingPrompt::Show(const std::string& url) {
  // Kept because Rate needs the address later, when the button is pressed.
  url_ = url;
  object().SetActive(true);
}

void AppRatingPrompt::Rate() {
  if (!engine::Browser::Open(url_)) {
    engine::log::Error("AppRatingPrompt: cannot open the rating page {}", url_);
  }
  if (IAppRatingService* service = Service()) service->HasReviewOrDontWantToReview();
  Close();
}

void AppRatingPrompt::Never() {
  if (IAppRatingService* service = Service()) service->HasReviewOrDontWantToReview();
  Close();
}

void AppRatingPrompt::Later() {
  if (IAppRatingService* service = Service()) service->ReviewLater();
  Close();
}

void AppRatingPrompt::Close() { object().SetActive(false); }

}  // namespace game
