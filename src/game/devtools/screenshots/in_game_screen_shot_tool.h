#pragma once

// Takes screenshots for store pictures while a developer plays: on the "Screenshot" button or
// `grabKey` until the game systems are up, and on the control scheme's screenshot button after
// that, once per press. Pictures are `inbuildSizeMultiplier` times the window's size.

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace game {

class InGameScreenShotTool : public engine::Component {
 public:
  engine::KeyCode grabKey = engine::KeyCode::Tab;
  int editorSizeMultiplier = 4;  ///< There is no editor build; kept for the authored value.
  int inbuildSizeMultiplier = 2;
  int m_screenShotNr = 0;  ///< Captures taken in this run; the first is 1.
  int m_sizeMultiplier = 2;
  bool m_wasPressed = false;

  /// Captures the next picture to the screenshot folder.
  void Capture();

  static void Describe(engine::Type<InGameScreenShotTool>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
