#pragma once

// The tester's feedback form: a text box with Send and Cancel. Sending writes the text, the
// game's version and the level being played to a new file under "feedback/" in the data folder,
// and an alert shows where; nothing is uploaded.
//
// | operation  | effect                              |
// |------------|-------------------------------------|
// | Open       | shows the form with an empty text   |
// | Send       | writes the file, shows the alert    |
// | Cancel     | closes the form                     |
// | CloseAlert | closes the alert                    |

#include <filesystem>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UIInput;
class UILabel;
}  // namespace engine

namespace game {

class FeedbackForm : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> form;  ///< The panel with the text box and its buttons.
  engine::Ref<engine::UIInput> text;
  engine::Ref<engine::SceneObject> alert;  ///< Shown after sending.
  engine::Ref<engine::UILabel> alertText;  ///< Says where the feedback went.

  bool isOpen() const;
  bool alertOpen() const;

  void Open();
  void Send();
  /// The file the last Send wrote; empty when it could not be written.
  const std::filesystem::path& lastSent() const { return lastSent_; }
  void Cancel();
  void CloseAlert();

  static void Describe(engine::Type<FeedbackForm>& type);

 private:
  std::filesystem::path lastSent_;
};

}  // namespace game
