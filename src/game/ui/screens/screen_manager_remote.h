#pragma once

// Sets the HUD panels' visibility from a scene: when enabled, when disabled, or when a scene
// binding runs its command. The defaults hide everything but the on-screen controls, tweened.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class ScreenManagerRemote : public engine::Component {
 public:
  enum class Mode { External, OnEnable, OnDisable, Start };

  Mode triggerMode = Mode::External;
  bool showGeneralGUI = false;
  bool tweenGeneralGUI = true;
  bool showIngameText = false;
  bool tweenIngameText = true;
  bool showVignette = false;
  bool tweenVignette = true;
  bool showControls = true;
  bool tweenControls = true;
  bool showCutsceneText = false;

  /// Applies every setting to the in-game screen.
  void Execute();

  static void Describe(engine::Type<ScreenManagerRemote>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

ENUM_NAMES(ScreenManagerRemote::Mode, External, OnEnable, OnDisable, Start);

}  // namespace game
