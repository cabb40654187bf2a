#pragma once

// Switches a list of other objects off when it is enabled (at once or after a delay), and, in
// mode `Both`, back on when it is disabled; or inverts each of them instead.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/world/enablers/remote_switch_mode.h"

namespace game {

class RemoteDisableGameObjects : public engine::Component {
 public:
  using Mode = RemoteSwitchMode;
  using Function = RemoteSwitchFunction;

  Mode enablingMode = Mode::OnEnable;
  Function function = Function::SetState;
  float delayTime = 0;  ///< Game seconds, in mode `Timer`.
  std::vector<engine::Ref<engine::SceneObject>> remoteGameObjects;

  void RemoteEnable(bool state);

  static void Describe(engine::Type<RemoteDisableGameObjects>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DisableAfterDelay();
};

}  // namespace game
