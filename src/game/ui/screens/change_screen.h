#pragma once

// Asks for a screen change when enabled: a scene switches menus by activating an object with
// one. A refused request (another change or its cool-down running) is asked again each frame
// until it is accepted or the component is disabled; one for a screen that is not there is
// asked once.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ui/screen_manager.h"

namespace game {

class ChangeScreen : public engine::Component {
 public:
  ScreenManager::ScreenTypes newScreen = ScreenManager::ScreenTypes::NotSet;
  std::string newScreenName;  ///< The older selection by name; no longer served.
  bool showTransition = false;
  bool enabledOnce = false;

  static void Describe(engine::Type<ChangeScreen>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AskUntilAccepted();
};

}  // namespace game
