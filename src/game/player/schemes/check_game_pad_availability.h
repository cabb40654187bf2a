#pragma once

// A small status component on a control scheme's object: whether a game pad whose name
// contains `engineJoystickName` is connected, looked at every 20th frame once the game systems
// are ready.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class ControlScheme;

class CheckGamePadAvailability : public engine::Component {
 public:
  bool isAvailable = false;
  std::string engineJoystickName;
  engine::Ref<ControlScheme> _controlScheme;
  bool _checkingEnabled = false;

  static void Describe(engine::Type<CheckGamePadAvailability>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine WaitForGameSystems();
  // Checks fall on frames of this instance's own phase, so that several spread out.
  int framePhase_ = 0;
  static inline int instances_ = 0;
};

}  // namespace game
