#pragma once

// The in-game page viewer: a modal panel that shows the text of a page shipped with the game
// (headings, paragraphs and lists of a local HTML file under the content folder), with a spinner
// while it loads and failure widgets when it cannot. A page is copied to the data folder before
// it is shown, with its ".jpg" picture when there is one. Addresses on the web are refused: the
// game opens no connection for a page, and runs no script.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UILabel;
class Widget;
}  // namespace engine

namespace game {

class QLSWebview : public engine::Component {
 public:
  static inline engine::Ref<QLSWebview> Instance;
  static constexpr double kFailAfterSeconds = 10;

  engine::Ref<engine::SceneObject> webviewViewUIGameObject;
  engine::Ref<engine::UILabel> pageLabel;  ///< Receives the page's text.
  engine::Ref<engine::Widget> spinner;
  engine::Ref<engine::Widget> failWidgets;
  engine::Ref<engine::UILabel> failText;

  void ShowPage(std::string pageURL);
  void Hide();
  void DisplayError(const std::string& error);

  bool IsReadyToDisplay() const { return isReadyToDisplay_; }
  bool IsLoading() const { return m_isLoading; }
  bool InAppWebviewAvailable() const { return true; }
  const std::string& url() const { return m_Url; }

  static void Describe(engine::Type<QLSWebview>& type);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine LoadPage(std::string pageURL);
  engine::Routine Spin();
  void FailedLoading(const std::string& error);
  void SetAlpha(engine::Widget* widget, float alpha);

  std::string m_Url;
  bool isReadyToDisplay_ = false;
  bool m_isLoading = false;
};

}  // namespace game
