#pragma once

// The back button of the menus: from the main menu it returns to the title screen; inside or
// after a level it leaves the level, for the title or for the level selection. A menu scene
// opened on its own, without the game's systems, simply goes back to its title screen. The
// button shows only while it would be obeyed.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class BackToMainOrQuitCurrentGame : public engine::Component {
 public:
  bool goToSelectLevelScreen = false;  ///< After leaving a level, open the level selection.

  void OnClick();

  static void Describe(engine::Type<BackToMainOrQuitCurrentGame>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Widget> widget_;
  bool m_standalone = false;
};

}  // namespace game
