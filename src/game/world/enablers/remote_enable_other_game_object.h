#pragma once

// Switches a list of other objects on when it is enabled, or once a delay of game time has
// passed, and, in mode `Both`, off again when it is disabled; or inverts each of them instead.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/world/enablers/remote_switch_mode.h"

namespace game {

class RemoteEnableOtherGameObject : public engine::Component {
 public:
  using Mode = RemoteSwitchMode;
  using Function = RemoteSwitchFunction;

  Mode enablingMode = Mode::OnEnable;
  Function function = Function::SetState;
  float delayTime = 0;  ///< Game seconds.
  std::vector<engine::Ref<engine::SceneObject>> remoteGameObjects;

  void SetRemoteObjectState(bool state);
  void SetActiveState(bool isActive);
  void ToggleActiveState();

  static void Describe(engine::Type<RemoteEnableOtherGameObject>& type);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float m_requestTime = 0;
  bool m_hasEnabled = false;
};

}  // namespace game
