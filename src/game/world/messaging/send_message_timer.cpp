/*
 * Sends a named operation when the event chosen by triggerMode occurs, at once or after a delay.
 * The event handlers lead to SendMessage, directly or through the Timer routine; it picks between
 * one target and the list, and Deliver makes the call. The two target paths share one sent flag,
 * which sendOnlyOnce consults.
 */
#include "game/world/messaging/send_message_timer.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace game {

void SendMessageTimer::Describe(engine::Type<SendMessageTimer>& type) {
  type.Field("message", &SendMessageTimer::message, "operation name")
      .Field("targetGameObject", &SendMessageTimer::targetGameObject)
      .Field("multipleTargetList", &SendMessageTimer::multipleTargetList)
      .Field("searchForGameObjectWithName", &SendMessageTimer::searchForGameObjectWithName)
      .Field("includeChildren", &SendMessageTimer::includeChildren)
      .Field("triggerMode", &SendMessageTimer::triggerMode)
      .Field("sendMessageAfter", &SendMessageTimer::sendMessageAfter, "game seconds")
      .Field("sendOnlyOnce", &SendMessageTimer::sendOnlyOnce)
      .Field("resetSendOnlyOnceOnEnable", &SendMessageTimer::resetSendOnlyOnceOnEnable)
      .Operation("SendTimedMessage", &SendMessageTimer::SendTimedMessage)
      .Operation("SendMessage", &SendMessageTimer::SendMessage)
      .Operation("OnClick", &SendMessageTimer::OnClick);
}
REGISTER_COMPONENT(SendMessageTimer, engine::Component);

// Timer waits for this copy. If sendMessageAfter is 3 here and later set to 10, timed sends still
// wait 3 seconds; the handlers use the live field just to choose between waiting and sending at
// once.
void SendMessageTimer::OnCreate() { delay_ = sendMessageAfter; }

void SendMessageTimer::OnEnable() {
  if (!targetGameObject && !searchForGameObjectWithName.empty())
    targetGameObject = engine::World::Get().Find(searchForGameObjectWithName);
  // Cleared before the send below, which the old flag would otherwise block.
  if (resetSendOnlyOnceOnEnable) _messageSentOnce = false;
  if (triggerMode == Mode::OnEnable) {
    if (sendMessageAfter > 0)
      StartRoutine(Timer());
    else
      SendMessage();
  }
}

void SendMessageTimer::OnDisable() {
  // Sent directly, whatever sendMessageAfter says.
  if (triggerMode == Mode::OnDisable) SendMessage();
}

void SendMessageTimer::OnTriggerEnter(engine::Collider&) {
  if (triggerMode != Mode::OnTriggerEnter) return;
  if (sendMessageAfter > 0)
    StartRoutine(Timer());
  else
    SendMessage();
}

void SendMessageTimer::OnClick() {
  if (triggerMode == Mode::OnClick) SendMessage();
}

void SendMessageTimer::SendTimedMessage() { StartRoutine(Timer()); }

engine::Routine SendMessageTimer::Timer() {
  co_await engine::Seconds(delay_);
  SendMessage();
}

void SendMessageTimer::SendMessage() {
  if (message.empty()) {
    engine::log::Error("SendMessageTimer can't send message as it's not declared");
    return;
  }
  // A target or a search name takes precedence over the list: with a name set, the list is ignored
  // even when no object of that name is found.
  if (targetGameObject || !searchForGameObjectWithName.empty())
    SendMessageSingleTarget();
  else
    SendMessageMultipleTargets();
}

void SendMessageTimer::Deliver(engine::SceneObject& target) {
  if (includeChildren)
    target.Broadcast(message);
  else
    target.Send(message);
}

void SendMessageTimer::SendMessageSingleTarget() {
  if (!targetGameObject && !searchForGameObjectWithName.empty())
    targetGameObject = engine::World::Get().Find(searchForGameObjectWithName);
  engine::SceneObject* target = targetGameObject.TryGet();
  if (!target) return;
  // Checked and set after the target is resolved, so a failed lookup does not use up the single
  // send.
  if (sendOnlyOnce && _messageSentOnce) return;
  // Set before delivery, so a receiver that calls SendMessage again from within its operation is
  // stopped when sendOnlyOnce is on.
  _messageSentOnce = true;
  Deliver(*target);
}

void SendMessageTimer::SendMessageMultipleTargets() {
  if (sendOnlyOnce && _messageSentOnce) return;
  // A copy: a receiver may change the list.
  const std::vector<engine::Ref<engine::SceneObject>> targets = multipleTargetList;
  // Set even when the list is empty or holds nothing alive, unlike the single-target path.
  _messageSentOnce = true;
  for (const auto& target : targets)
    if (engine::SceneObject* live = target.TryGet()) Deliver(*live);
}

}  // namespace game
