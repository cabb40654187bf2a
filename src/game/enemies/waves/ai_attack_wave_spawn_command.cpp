/*
 * Turns one configured event into a Spawn call on each wave of a list. The event callbacks act
 * only when triggerMode names their event, then send at once or go through a routine that waits
 * first. Both ways end in SendCommand, which alone checks and sets the sent-once flag.
 */
#include "game/enemies/waves/ai_attack_wave_spawn_command.h"

#include "engine/scene/field_codec.h"
#include "game/enemies/waves/ai_attack_wave_base_class.h"

namespace game {

void AIAttackWaveSpawnCommand::Describe(engine::Type<AIAttackWaveSpawnCommand>& type) {
  using C = AIAttackWaveSpawnCommand;
  type.Field("multipleTargetList", &C::multipleTargetList, "waves; empty entries are skipped")
      .Field("triggerMode", &C::triggerMode)
      .Field("delay", &C::delay, "game seconds")
      .Field("sendOnlyOnce", &C::sendOnlyOnce)
      .Field("resetSendOnlyOnceOnEnable", &C::resetSendOnlyOnceOnEnable)
      .Field("delayMessageToEndOfFrame", &C::delayMessageToEndOfFrame)
      .Operation("SendCommand", &C::SendCommand)
      .Operation("SendTimedCommand", &C::SendTimedCommand)
      .Operation("OnClick", &C::OnClick);
}
REGISTER_COMPONENT(AIAttackWaveSpawnCommand, engine::Component);

void AIAttackWaveSpawnCommand::OnCreate() { _delaySeconds = delay; }

void AIAttackWaveSpawnCommand::OnEnable() {
  // Clearing must come before the send below: the other way round, a send-once command in OnEnable
  // mode would be refused at its second enable.
  if (resetSendOnlyOnceOnEnable) _messageSentOnce = false;
  if (triggerMode == Mode::OnEnable) SendNowOrDelayed();
}

void AIAttackWaveSpawnCommand::OnDisable() {
  // Sends directly, whatever delay and delayMessageToEndOfFrame say.
  if (triggerMode == Mode::OnDisable) SendCommand();
}

void AIAttackWaveSpawnCommand::OnTriggerEnter(engine::Collider&) {
  if (triggerMode == Mode::OnTriggerEnter) SendNowOrDelayed();
}

void AIAttackWaveSpawnCommand::OnClick() {
  if (triggerMode == Mode::OnClick) SendCommand();
}

void AIAttackWaveSpawnCommand::SendNowOrDelayed() {
  if (delay > 0 || delayMessageToEndOfFrame) {
    SendTimedCommand();
  } else {
    SendCommand();
  }
}

void AIAttackWaveSpawnCommand::SendTimedCommand() { StartRoutine(DelayedSend()); }

engine::Routine AIAttackWaveSpawnCommand::DelayedSend() {
  // The two waits follow one another, so with both set the end of frame is awaited only after the
  // seconds have run out.
  if (delay > 0) co_await engine::Seconds(_delaySeconds);
  if (delayMessageToEndOfFrame) co_await engine::EndOfFrame();
  SendCommand();
}

void AIAttackWaveSpawnCommand::SendCommand() {
  // Tested when the send happens, not when it is requested, so two timed sends pending together
  // still spawn the waves once.
  if (sendOnlyOnce && _messageSentOnce) return;
  for (const auto& entry : multipleTargetList)
    if (AIAttackWaveBaseClass* wave = entry.TryGet()) wave->Spawn();
  _messageSentOnce = true;
}

}  // namespace game
