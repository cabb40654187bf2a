#pragma once

// The title screen's quit button: it asks first, in a pop-up whose confirm and cancel buttons
// call `Quit` and `Cancel`. While the pop-up shows, the menu's navigation is off and its buttons
// are transparent. Each change of the pop-up starts a short cool-down in real time, so that one
// hurried press cannot both open the pop-up and confirm it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Widget;
}

namespace game {

class QuitButtonWithPopup : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> popupGameObject;
  engine::Ref<engine::SceneObject> navigation;  ///< Optional; off while the pop-up shows.
  engine::Ref<engine::Widget> buttonWidgets;    ///< Optional; transparent while it shows.
  float m_coolDowmTime = 0.5f;                  ///< Real seconds after each change.

  void OnClick();
  void Quit();
  void Cancel();
  bool CoolDownInProgress() const;
  bool displayingPopUp() const { return m_displayingPopUp; }

  static void Describe(engine::Type<QuitButtonWithPopup>& type);

 protected:
  void OnEnable() override;

 private:
  void ShowPopup();
  void HidePopup();
  engine::Routine RestoreMenuAfterHiding();

  bool m_displayingPopUp = false;
  double m_timeOfLastAction = 0;
};

}  // namespace game
