/*
 * Turns one configured choice into a call on the audio manager, made on enabling or through the
 * named operations. The function field matters only on enabling, while type decides in each
 * operation whether the music or a single sound is meant. Each path checks for the audio manager
 * first, so without one nothing happens.
 */
#include "game/world/audio/sound_director_remote.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void SoundDirectorRemote::Describe(engine::Type<SoundDirectorRemote>& type) {
  type.Field("nameOfAudioItem", &SoundDirectorRemote::nameOfAudioItem, "audio item")
      .Field("type", &SoundDirectorRemote::type)
      .Field("fadeTime", &SoundDirectorRemote::fadeTime, "seconds")
      .Field("function", &SoundDirectorRemote::function)
      .Operation("Play", &SoundDirectorRemote::Play)
      .Operation("Pause", &SoundDirectorRemote::Pause)
      .Operation("Stop", &SoundDirectorRemote::Stop);
}
REGISTER_COMPONENT(SoundDirectorRemote, engine::Component);

void SoundDirectorRemote::OnEnable() {
  if (!engine::Audio::Exists()) return;
  switch (function) {
    case Function::Play:
      Play();
      break;
    case Function::Pause:
      Pause();
      break;
    case Function::Stop:
      Stop();
      break;
  }
}

void SoundDirectorRemote::Play() {
  if (!engine::Audio::Exists()) return;
  if (type == AudioType::Music)
    engine::Audio::Get().PlayMusic(nameOfAudioItem);
  else
    engine::Audio::Get().Play(nameOfAudioItem);
}

void SoundDirectorRemote::Pause() {
  // A Sound is left alone: pausing acts on music only.
  if (engine::Audio::Exists() && type == AudioType::Music)
    engine::Audio::Get().PauseMusic(fadeTime);
}

void SoundDirectorRemote::Stop() {
  if (!engine::Audio::Exists()) return;
  // StopMusic takes no name, so nameOfAudioItem counts only when a sound is stopped.
  if (type == AudioType::Music)
    engine::Audio::Get().StopMusic(fadeTime);
  else
    engine::Audio::Get().Stop(nameOfAudioItem, fadeTime);
}

}  // namespace game
