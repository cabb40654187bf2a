/*
 * Chooses which policy page to open, hands it to QLSWebview and holds back the close button until
 * that page has settled. A request comes from OnEnable, from a direct call or from the callback
 * given to PrivacyService in OnCreate, and each ends in ShowPrivacy. The address comes from
 * PolicyAddress, then passes through InLanguage before the viewer gets it. The viewer must exist
 * by then, or ShowPrivacy does nothing.
 */
#include "game/services/webview/show_privacy_view.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/storage/data_folder.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/text/localisation_helper.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/privacy/privacy_service.h"
#include "game/services/webview/qls_webview.h"

namespace game {

namespace {
constexpr double kFirstWaitSeconds = 1;

constexpr std::string_view kPageEnding = ".html";

// The two-letter code that names a page's translation: "policy.fr.html" for "policy.html".
std::string_view PageCode(Language language) {
  switch (language) {
    case Language::German:
      return "de";
    case Language::Spanish:
      return "es";
    case Language::French:
      return "fr";
    case Language::Japanese:
      return "ja";
    case Language::Korean:
      return "ko";
    case Language::Portuguese:
      return "pt";
    case Language::Italian:
      return "it";
    default:
      return {};
  }
}

// The analytics service's address wins when the service is present, initialized and gives one that
// is not empty; in every other case the page shipped with the game is used.
std::string PolicyAddress() {
  if (DependencyLocator::Has<IQLAnalytics>()) {
    if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>()) {
      if (analytics->Initialized()) {
        std::string address = analytics->PrivacyPolicyURL();
        if (!address.empty()) return address;
      }
    }
  }
  return ShowPrivacyView::kPolicyAddress;
}
}  // namespace

std::string ShowPrivacyView::InLanguage(const std::string& address, Language language) {
  const std::string_view code = PageCode(language);
  // A page on the web speaks for itself; one shipped with the game may have a translation.
  if (code.empty() || address.starts_with("http") || !address.ends_with(kPageEnding))
    return address;
  // "privacy/policy.html" loses its five-character ending and gains ".fr.html" for French, giving
  // "privacy/policy.fr.html".
  std::string translated = address.substr(0, address.size() - kPageEnding.size());
  translated += fmt::format(".{}{}", code, kPageEnding);
  std::error_code error;
  // With an error code passed in, a file that is missing or cannot be examined counts as no
  // translation instead of throwing.
  return std::filesystem::is_regular_file(engine::ContentFolder() / translated, error) ? translated
                                                                                       : address;
}

void ShowPrivacyView::Describe(engine::Type<ShowPrivacyView>& type) {
  type.Field("displayOnEnable", &ShowPrivacyView::displayOnEnable)
      .Field("closeButtonShowDelay", &ShowPrivacyView::closeButtonShowDelay)
      .Field("closeButton", &ShowPrivacyView::closeButton)
      .Operation("ShowPrivacy", &ShowPrivacyView::ShowPrivacy)
      .Operation("HidePrivacy", &ShowPrivacyView::HidePrivacy);
}
REGISTER_COMPONENT(ShowPrivacyView, engine::Component);

void ShowPrivacyView::OnCreate() {
  Instance = *this;
  if (closeButton) closeButton->SetActive(false);
  // The callback can outlive this view, so it holds a reference and looks the view up on each call
  // rather than keeping `this`.
  engine::Ref<ShowPrivacyView> self = *this;
  PrivacyService::SetPolicyView([self](bool show) {
    ShowPrivacyView* view = self.TryGet();
    if (!view) return;
    if (show) {
      view->ShowPrivacy();
    } else {
      view->HidePrivacy();
    }
  });
}

void ShowPrivacyView::OnEnable() {
  if (displayOnEnable) ShowPrivacy();
}

void ShowPrivacyView::OnDestroy() {
  // A view created later has replaced both Instance and the callback. Clearing the callback when
  // Instance is no longer this view would cut off the newer one.
  if (Instance.TryGet() == this) PrivacyService::SetPolicyView({});
}

bool ShowPrivacyView::IsLoading() const {
  const QLSWebview* webview = QLSWebview::Instance.TryGet();
  return webview && webview->IsLoading();
}

void ShowPrivacyView::ShowPrivacy() {
  QLSWebview* webview = QLSWebview::Instance.TryGet();
  // Leaves before m_displaying is set, so Displaying does not report a page that nothing can show.
  if (!webview) return;
  m_displaying = true;
  // Each opening waits for its own page before the player may close it.
  StopAllRoutines();
  if (closeButton) closeButton->SetActive(false);
  webview->ShowPage(InLanguage(PolicyAddress(), LocalisationHelper::LanguagePreference()));
  StartRoutine(ShowCloseButton());
}

void ShowPrivacyView::HidePrivacy() {
  if (QLSWebview* webview = QLSWebview::Instance.TryGet()) webview->Hide();
  m_displaying = false;
}

engine::Routine ShowPrivacyView::ShowCloseButton() {
  co_await engine::RealSeconds(kFirstWaitSeconds);
  co_await engine::While([this] { return IsLoading(); });
  co_await engine::RealSeconds(closeButtonShowDelay);
  if (closeButton) closeButton->SetActive(true);
}

}  // namespace game
