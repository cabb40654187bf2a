/*
 * Execute starts a routine that waits out the delay, asks Play for a sound handle and follows that
 * handle until playback has begun or, if asked, ended. Play decides whether anything is started,
 * and SendCommandToSoundDirector picks the sound or music call. An empty handle means nothing was
 * started.
 */
#include "game/level/actions/play_audio_action.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void PlayAudioAction::Describe(engine::Type<PlayAudioAction>& type) {
  type.Field("nameOfAudioItem", &PlayAudioAction::nameOfAudioItem)
      .Field("audioCategory", &PlayAudioAction::audioCategory, "a sound, or the music channel")
      .Field("startDelay", &PlayAudioAction::startDelay, "game seconds before it plays")
      .Field("waitForFinish", &PlayAudioAction::waitForFinish, "ready when it has ended")
      .Field("restartIfAlreadyPlaying", &PlayAudioAction::restartIfAlreadyPlaying);
}
REGISTER_COMPONENT(PlayAudioAction, StateAction);

void PlayAudioAction::Execute() {
  ChangeState(State::InProgress);
  if (object().active())
    StartRoutine(PlayRoutine());
  else
    engine::log::Error("PlayAudio Action will Fail as gameobject is not active");
}

engine::SoundHandle PlayAudioAction::Play() {
  if (!engine::Audio::Exists()) {
    engine::log::Warning("PlayAudioAction: there is no audio manager, so {} cannot play",
                         nameOfAudioItem);
    return {};
  }
  // With restartIfAlreadyPlaying off, an item that is already playing is left alone and the caller
  // gets an empty handle, just as without an audio manager.
  if (restartIfAlreadyPlaying || !engine::Audio::Get().IsPlaying(nameOfAudioItem))
    return SendCommandToSoundDirector();
  return {};
}

engine::SoundHandle PlayAudioAction::SendCommandToSoundDirector() {
  engine::Audio& audio = engine::Audio::Get();
  if (audioCategory == AudioCategory::Music) return audio.PlayMusic(nameOfAudioItem);
  return audio.Play(nameOfAudioItem);
}

engine::Routine PlayAudioAction::PlayRoutine() {
  if (startDelay > 0) co_await engine::Seconds(startDelay);
  m_audioObject = Play();
  // Executed is set on this path as well, so an item that did not start does not block the level
  // state.
  if (m_audioObject.empty()) {
    engine::log::Error(
        "PlayAudioAction Failed - No AudioObject Recieved when trying to play: {} from game "
        "object: {}",
        nameOfAudioItem, object().name());
    ChangeState(State::Executed);
    co_return;
  }
  // A new sound may not read as playing yet; without this wait the While below could see false at
  // once and report the end before the sound had begun.
  co_await engine::Until([this] { return m_audioObject.playing(); });
  if (waitForFinish) co_await engine::While([this] { return m_audioObject.playing(); });
  ChangeState(State::Executed);
}

}  // namespace game
