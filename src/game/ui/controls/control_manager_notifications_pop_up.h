#pragma once

// On the title screen: a short pop-up that names the control scheme in use, or, while the
// scheme's controller is missing, asks for it until it is connected.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/schemes/control_scheme.h"

namespace engine {
class UILabel;
}

namespace game {

class ControlManagerNotificationsPopUp : public engine::Component {
 public:
  float displayTime = 2;  ///< Real seconds the pop-up stays, and takes to go.
  engine::Ref<engine::SceneObject> popUpWidget;
  engine::Ref<engine::UILabel> headerLabel;
  engine::Ref<engine::UILabel> textLabel;

  void DisplayPopUp();
  void OnControlManagerUpdated();

  static void Describe(engine::Type<ControlManagerNotificationsPopUp>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine Display();
  void Write(const std::string& header, const ControlScheme& scheme);
  void PlayTween(bool forward);

  bool alreadyDisplayed_ = false;
  ControlSchemeID previouslyDisplayedScheme_ = ControlSchemeID::None;
};

}  // namespace game
