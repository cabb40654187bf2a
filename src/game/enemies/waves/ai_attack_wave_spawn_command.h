#pragma once

// A small level-script component that tells attack waves to spawn when something happens: the
// component is enabled or disabled, a UI control is clicked, a body enters its trigger, or another
// script calls it. It is the spawn source of waves that wait for an outside trigger, and gives any
// other wave an extra spawn.
//
// | operation (by name) | effect                                          |
// |---------------------|-------------------------------------------------|
// | SendCommand         | `Spawn` on every listed wave, unless sent once  |
// | SendTimedCommand    | the same after `delay` and, if asked, at frame end |
// | OnClick             | SendCommand, in the OnClick mode                |

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class AIAttackWaveBaseClass;

enum class SpawnCommandMode {
  External = 0,
  OnEnable = 1,
  OnDisable = 2,
  Start = 3,
  OnClick = 4,
  OnTriggerEnter = 5,
};
ENUM_NAMES(SpawnCommandMode, External, OnEnable, OnDisable, Start, OnClick, OnTriggerEnter);

class AIAttackWaveSpawnCommand : public engine::Component {
 public:
  using Mode = SpawnCommandMode;

  std::vector<engine::Ref<AIAttackWaveBaseClass>> multipleTargetList;
  Mode triggerMode = Mode::External;
  float delay = 0;  ///< Game seconds before a delayed send; read when the object is created.
  bool sendOnlyOnce = false;
  bool resetSendOnlyOnceOnEnable = false;
  bool delayMessageToEndOfFrame = false;

  void SendCommand();
  void SendTimedCommand();
  void OnClick();
  bool messageSentOnce() const { return _messageSentOnce; }

  static void Describe(engine::Type<AIAttackWaveSpawnCommand>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SendNowOrDelayed();
  engine::Routine DelayedSend();

  bool _messageSentOnce = false;
  float _delaySeconds = 0;  // the wait made at creation
};

}  // namespace game
