/*
 * Polls for a screenshot request late in each frame and passes it to Capture, which picks a file
 * and asks the renderer to write the next picture there. The input source depends on
 * GameSystems::isReady: raw engine input before, the control manager after. Capture is also
 * registered as an operation, so it can run without a key press.
 */
#include "game/devtools/screenshots/in_game_screen_shot_tool.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"
#include "game/core/systems/game_systems.h"
#include "game/devtools/screenshots/screenshot_folder.h"
#include "game/player/controls/control_manager.h"

namespace game {

void InGameScreenShotTool::Describe(engine::Type<InGameScreenShotTool>& type) {
  type.Field("grabKey", &InGameScreenShotTool::grabKey, "captures before the game is up")
      .Field("editorSizeMultiplier", &InGameScreenShotTool::editorSizeMultiplier, "unused here")
      .Field("inbuildSizeMultiplier", &InGameScreenShotTool::inbuildSizeMultiplier,
             "times the window's size, 1..4")
      .Operation("Capture", &InGameScreenShotTool::Capture);
}
REGISTER_COMPONENT(InGameScreenShotTool, engine::Component);

// The multiplier is copied here, so a change to inbuildSizeMultiplier takes effect at the next
// enable.
void InGameScreenShotTool::OnEnable() { m_sizeMultiplier = inbuildSizeMultiplier; }

void InGameScreenShotTool::LateUpdate() {
  if (!GameSystems::isReady) {
    if (!engine::Input::Exists()) return;
    const engine::Input& input = engine::Input::Get();
    if (input.GetButtonDown("Screenshot")) {
      engine::log::Info("InGameScreenShotTool Capturing using input button down");
      // The two inputs are alternatives, so pressing both in one frame still takes one picture.
      Capture();
    } else if (input.GetKeyDown(grabKey)) {
      engine::log::Info("InGameScreenShotTool Capturing using grabKey: {}",
                        engine::EnumName(grabKey));
      Capture();
    }
    return;
  }
  // A missing control manager counts as not pressed, which also resets the edge check below.
  const ControlManager* controls = GameSystems::ControlManager();
  const bool pressed = controls && controls->IsTakeScreenShotPressed();
  // Once per press: a held button captures only as it goes down.
  const bool wentDown = pressed && !m_wasPressed;
  // Stored in every frame that gets here, not just on a capture. Pressed over four frames as yes,
  // yes, no, yes, the button captures in the first and the fourth.
  m_wasPressed = pressed;
  if (wentDown) {
    engine::log::Info("InGameScreenShotTool Capturing using Control SchemeInput");
    Capture();
  }
}

void InGameScreenShotTool::Capture() {
  // Counted before anything can fail, so a capture that is given up still uses its number and the
  // next file name skips it.
  ++m_screenShotNr;
  engine::log::Info("InGameScreenShotTool Capturing");
  const std::filesystem::path folder = ScreenshotFolder::Get();
  // An empty path means the folder could not be made; ScreenshotFolder::Get has already logged
  // why.
  if (folder.empty()) return;
  const std::filesystem::path file =
      folder / ScreenshotFolder::FileName("screenshot", m_screenShotNr);
  engine::log::Info("InGameScreenShotTool Capturing, saving to: {}", file.string());
  engine::Renderer* renderer = engine::Renderer::Current();
  if (!renderer || renderer->headless()) {
    engine::log::Warning("InGameScreenShotTool: nothing is drawn, so there is nothing to capture");
    return;
  }
  // This only places a request: the file appears once the renderer has drawn its next picture.
  renderer->CaptureNext(file, m_sizeMultiplier);
}

}  // namespace game
