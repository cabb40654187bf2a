#pragma once

// A dialog of the loader for testers, before the game starts: start as a first run, unlock every
// level, pretend there is no internet, show the developer overlay. Applying stores the switches
// (1 or 0) and, when `dismissOnApply`, lets the loader go on.
//
// | operation    | effect                                             |
// |--------------|----------------------------------------------------|
// | ApplyOptions | stores the switches, wiping everything first on a first run |
// | ShowAdsTest  | not built: it says so                              |

#include "engine/scene/ref.h"
#include "game/frontend/dialogs/dialog_base_class.h"

namespace engine {
class UIToggle;
}

namespace game {

class DevLaunchOptions : public DialogBaseClass {
 public:
  bool dismissOnApply = true;
  engine::Ref<engine::UIToggle> firstRunToggle;
  engine::Ref<engine::UIToggle> unlockToggle;
  engine::Ref<engine::UIToggle> noInterneToggle;
  engine::Ref<engine::UIToggle> debugOverlayToggle;
  engine::Ref<engine::SceneObject> testAdsButton;

  void ApplyOptions();
  void ShowAdsTest();

  static void Describe(engine::Type<DevLaunchOptions>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
