#pragma once

// The button behind the HUD's on-screen pause button: it puts the button on the HUD once the
// screens are ready and reads as pressed while the player holds it.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/player/controls/ql_button.h"

namespace game {

class WidgetPauseButton;

class OnScreenButton : public QLButton {
 public:
  engine::Ref<engine::SceneObject> guiWidget;
  engine::Ref<engine::SceneObject> guiWidgetPrefab;  ///< Template of the on-screen button.
  engine::Ref<WidgetPauseButton> m_onScreenButton;
  bool m_isReady = false;

  static void Describe(engine::Type<OnScreenButton>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine SetUp();
};

}  // namespace game
