/*
 * Polls each frame for the moment when the player is close and the lead is idle, then runs
 * `CheckIn` once. `OnCreate` gathers the sound sources and the fade that `CheckIn` later sets off.
 * `CheckIn` is also an operation, and called that way it skips the closeness and idle conditions.
 */
#include "game/level/tutorial/follow_me_waypoint.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "game/level/tutorial/player_is_close_checker.h"
#include "game/world/audio/sound_kit_audio_source.h"
#include "game/world/effects/tween_mesh_renderer_alpha.h"
#include "game/world/navigation/waypoint_ai.h"

namespace game {

void FollowMeWaypoint::Describe(engine::Type<FollowMeWaypoint>& type) {
  type.Field("triggerBehaviour", &FollowMeWaypoint::triggerBehaviour,
             "SendEnroute sends the lead on at check-in")
      .Field("disableAfterTrigger", &FollowMeWaypoint::disableAfterTrigger)
      .Field("checkInSound", &FollowMeWaypoint::checkInSound, "an audio item")
      .Field("waypointAI", &FollowMeWaypoint::waypointAI, "the lead")
      .Field("playerIsCloseChecker", &FollowMeWaypoint::playerIsCloseChecker)
      .Operation("CheckIn", &FollowMeWaypoint::CheckIn);
}
REGISTER_COMPONENT(FollowMeWaypoint, engine::Component);

void FollowMeWaypoint::OnCreate() {
  for (SoundKitAudioSource* source : object().GetComponents<SoundKitAudioSource>()) {
    source->playBackControl = PlayBackControlMethod::None;  // they play only at check-in
    m_audioSources.emplace_back(source);
  }
  m_tweenMeshRendererAlpha = GetComponentInChildren<TweenMeshRendererAlpha>(true);
}

void FollowMeWaypoint::Update() {
  // The flag stops a second check-in while the player lingers beside the idle lead. An unset
  // checker or lead means this condition never holds, which leaves `CheckIn` to outside callers.
  if (!playerHasCheckedIn && playerIsCloseChecker && playerIsCloseChecker->playerIsClose &&
      waypointAI && waypointAI->state == WaypointAI::State::Idle)
    CheckIn();
  // Tested apart from the condition above, so a check-in made from outside also switches the
  // object off, at the next update.
  if (disableAfterTrigger && playerHasCheckedIn) object().SetActive(false);
}

void FollowMeWaypoint::CheckIn() {
  playerHasCheckedIn = true;
  if (triggerBehaviour == TriggerBehaviour::SendEnroute && waypointAI) waypointAI->Enroute();
  if (!checkInSound.empty() && engine::Audio::Exists()) engine::Audio::Get().Play(checkInSound);
  for (const engine::Ref<SoundKitAudioSource>& source : m_audioSources)
    if (source) source->Play();
  if (TweenMeshRendererAlpha* fade = m_tweenMeshRendererAlpha.TryGet()) fade->TweenTo(1, 0);
}

}  // namespace game
