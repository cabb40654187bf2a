#pragma once

// Calls a named operation on another object when something happens to this one: it is enabled
// or disabled, a body enters its trigger volume, it is clicked, or another component asks with
// `SendTimedMessage`. Level designers wire scene objects together with it, and the spawn
// points' landing checkers derive from it.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

enum class SendMessageTimerMode {
  External = 0,
  OnEnable = 1,
  OnDisable = 2,
  Start = 3,
  OnClick = 4,
  OnTriggerEnter = 5,
};
ENUM_NAMES(SendMessageTimerMode, External, OnEnable, OnDisable, Start, OnClick, OnTriggerEnter);

class SendMessageTimer : public engine::Component {
 public:
  using Mode = SendMessageTimerMode;

  std::string message;
  engine::Ref<engine::SceneObject> targetGameObject;
  std::vector<engine::Ref<engine::SceneObject>> multipleTargetList;
  std::string searchForGameObjectWithName;
  bool includeChildren = false;  ///< Broadcast to the target's descendants too.
  Mode triggerMode = Mode::External;
  float sendMessageAfter = 0;  ///< Game seconds before a timed send.
  bool sendOnlyOnce = false;
  bool resetSendOnlyOnceOnEnable = false;

  bool messageSentOnce() const { return _messageSentOnce; }

  /// Sends after the delay; each call waits on its own.
  void SendTimedMessage();
  void SendMessage();
  void OnClick();
  void SendMessageSingleTarget();
  void SendMessageMultipleTargets();

  static void Describe(engine::Type<SendMessageTimer>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Timer();
  void Deliver(engine::SceneObject& target);

  bool _messageSentOnce = false;
  float delay_ = 0;  // fixed when the component wakes
};

}  // namespace game
