#pragma once

// A menu button that opens the tester's feedback form. It hides itself where feedback must not
// be given: in play (`OnlyInMenu`), in play unless pausing is allowed (`PauseControlled`), or
// never (`AnyTime`). While the form is open it is invisible and an overlay keeps clicks from the
// game's widgets. It exists only in builds with the feedback form.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class FeedbackForm;

class FeedbackButton : public engine::Component {
 public:
  enum class Mode { OnlyInMenu = 0, PauseControlled = 1, AnyTime = 2 };

  engine::Ref<FeedbackForm> feddbackForm;
  engine::Ref<engine::SceneObject> widgetOverlay;  ///< Blocks the game's widgets under the form.
  engine::Ref<engine::SceneObject> feedbackFormInputGameObject;  ///< The form's input catcher.
  Mode mode = Mode::OnlyInMenu;

  void ShowForm();

  static void Describe(engine::Type<FeedbackButton>& type);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  bool Hidden() const;
  void SetVisible(bool visible);

  engine::Ref<engine::Widget> widget_;
};
ENUM_NAMES(FeedbackButton::Mode, OnlyInMenu, PauseControlled, AnyTime);

}  // namespace game
