/*
 * ShowPage puts the panel up and starts two routines that run side by side: LoadPage reads the
 * files and fills the label, while Spin brings up the spinner and keeps the time limit. They speak
 * to each other only through two flags: loading ends either with isReadyToDisplay_ set, or without
 * it when FailedLoading or Hide clears m_isLoading alone. Other components reach the viewer
 * through Instance and can poll IsLoading.
 */
#include "game/services/webview/qls_webview.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget.h"
#include "game/services/webview/html_text.h"

namespace game {

namespace {
constexpr float kSpinnerApproach = 0.1f;
constexpr double kShowAfterLoadedSeconds = 1;

// Changes the last occurrence only, which for a page's address is its ending; text without `from`
// comes back unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.rfind(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
}  // namespace

void QLSWebview::Describe(engine::Type<QLSWebview>& type) {
  type.Field("webviewViewUIGameObject", &QLSWebview::webviewViewUIGameObject)
      .Field("pageLabel", &QLSWebview::pageLabel)
      .Field("spinner", &QLSWebview::spinner)
      .Field("failWidgets", &QLSWebview::failWidgets)
      .Field("failText", &QLSWebview::failText)
      .Operation("Hide", &QLSWebview::Hide);
}
REGISTER_COMPONENT(QLSWebview, engine::Component);

void QLSWebview::OnCreate() { Instance = *this; }

void QLSWebview::Start() {
  // Starts hidden, unless a page was asked for before its first frame (a view that shows the
  // policy as it is enabled): hiding it then would close the page the player was just shown.
  if (!m_isLoading && !isReadyToDisplay_) Hide();
}

// Stopping the routines first keeps a load in progress from filling the label after the panel is
// gone.
void QLSWebview::Hide() {
  StopAllRoutines();
  if (webviewViewUIGameObject) webviewViewUIGameObject->SetActive(false);
  m_isLoading = false;
}

void QLSWebview::SetAlpha(engine::Widget* widget, float alpha) {
  if (widget) widget->SetAlpha(alpha);
}

void QLSWebview::DisplayError(const std::string& error) {
  if (engine::UILabel* label = failText.TryGet()) label->SetText(error);
}

void QLSWebview::ShowPage(std::string pageURL) {
  if (webviewViewUIGameObject) webviewViewUIGameObject->SetActive(true);
  isReadyToDisplay_ = false;
  SetAlpha(failWidgets.TryGet(), 0);
  SetAlpha(spinner.TryGet(), 0);
  // The routines of an earlier page must go before the new ones start, or the old page could still
  // be written over this one. m_isLoading is set before Spin starts because its loop runs only
  // while that flag holds.
  StopAllRoutines();
  m_isLoading = true;
  m_Url = pageURL;
  if (pageLabel) pageLabel->SetText("");
  StartRoutine(Spin());
  StartRoutine(LoadPage(std::move(pageURL)));
}

engine::Routine QLSWebview::LoadPage(std::string pageURL) {
  // The reads and copies below run through without another wait, so this is the one point where
  // the frame can go on before them.
  co_await engine::NextFrame();
  if (pageURL.rfind("http", 0) == 0) {
    FailedLoading("CallOnError[pages on the web are not shown in the game: " + pageURL + "]");
    co_return;
  }
  std::string html;
  // The picture comes first so that `html` ends up holding the page: "privacy/policy.html" reads
  // "privacy/policy.jpg", then "privacy/policy.html", which replaces the picture's bytes.
  for (const char* extension : {".jpg", ".html"}) {
    const std::string relative = Replaced(pageURL, ".html", extension);
    const engine::ReadResult read = engine::ReadFile(engine::ContentFolder() / relative);
    if (read.error != engine::FileError::None) {
      if (std::string_view(extension) == ".jpg") continue;  // a page without a picture
      FailedLoading("CallOnError[" + relative + " cannot be read]");
      co_return;
    }
    const std::filesystem::path copy = engine::DataFolder() / relative;
    engine::MakeFolders(copy.parent_path());
    // A failed copy is only logged, since the text shown comes from the bytes already read.
    if (engine::WriteFileAtomic(copy, read.bytes) != engine::FileError::None) {
      engine::log::Error("Webview Error: cannot copy {}", relative);
    }
    html = read.bytes;
  }
  if (pageLabel) pageLabel->SetText(HtmlText::Extract(html));
  // No wait may come between these two flags: Spin takes neither being set as a failure.
  isReadyToDisplay_ = true;
  m_isLoading = false;
  SetAlpha(spinner.TryGet(), 0);
  engine::log::Info("LoadView: CallOnLoaded[{}]", pageURL);
}

engine::Routine QLSWebview::Spin() {
  if (spinner) spinner->object().SetActive(true);
  double waited = 0;
  // Real time, so that a page opened while the game is paused still loads or fails.
  while (!isReadyToDisplay_ && m_isLoading) {
    if (engine::Widget* widget = spinner.TryGet()) {
      // Covers a tenth of what is left each frame: from 0 to 0.1, 0.19, 0.271 and so on, never
      // past 1.
      widget->SetAlpha(widget->alpha() + (1 - widget->alpha()) * kSpinnerApproach);
    }
    waited += engine::Time::unscaledFrameTime();
    if (waited > kFailAfterSeconds) {
      FailedLoading("CallOnError[the page took too long]");
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (!isReadyToDisplay_) co_return;  // failed meanwhile
  co_await engine::RealSeconds(kShowAfterLoadedSeconds);
  SetAlpha(spinner.TryGet(), 0);
}

// Both routines end here when they fail. Clearing m_isLoading lets Spin's loop finish and tells
// those who poll IsLoading that the wait is over.
void QLSWebview::FailedLoading(const std::string& error) {
  engine::log::Info("LoadView: {}", error);
  DisplayError(error);
  m_isLoading = false;
  SetAlpha(spinner.TryGet(), 0);
  SetAlpha(failWidgets.TryGet(), 1);
}

}  // namespace game
