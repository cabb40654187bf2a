#pragma once

// Connects a widget to the game: the start and quit buttons of older menus, and on-screen fire
// buttons, which tell class-wide listeners when they are held and let go.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class GameManager;

class UIEventBridge : public engine::Component {
 public:
  enum class uiWidgetFunctionType {
    StartButton,
    OptionsButton,
    QuitButton,
    RestartLevel,
    SelectInputDevice,
    SelectControlScheme,
    SetSensitivity,
    PauseButton,
    FireButton,
  };

  uiWidgetFunctionType uiWidgetFunction = uiWidgetFunctionType::FireButton;
  int weaponNumber = 0;

  /// (weapon number, held down)
  static inline engine::Event<int, bool> FireButtonStatus;

  void OnPress(bool pressed);
  void OnClick();

  static void Describe(engine::Type<UIEventBridge>& type);

 protected:
  void Start() override;

 private:
  engine::Ref<GameManager> gameManager_;
};

ENUM_NAMES(UIEventBridge::uiWidgetFunctionType, StartButton, OptionsButton, QuitButton,
           RestartLevel, SelectInputDevice, SelectControlScheme, SetSensitivity, PauseButton,
           FireButton);

}  // namespace game
