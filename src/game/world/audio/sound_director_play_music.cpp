/*
 * Enabling requests one piece of music, at once or through a routine that waits first, and both
 * ways end in Play, which looks up the audio manager only then.
 */
#include "game/world/audio/sound_director_play_music.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void SoundDirectorPlayMusic::Describe(engine::Type<SoundDirectorPlayMusic>& type) {
  type.Field("nameOfSong", &SoundDirectorPlayMusic::nameOfSong, "audio item")
      .Field("startDelay", &SoundDirectorPlayMusic::startDelay, "seconds")
      .Field("restartIfAlreadyPlaying", &SoundDirectorPlayMusic::restartIfAlreadyPlaying)
      .Operation("Play", &SoundDirectorPlayMusic::Play);
}
REGISTER_COMPONENT(SoundDirectorPlayMusic, engine::Component);

void SoundDirectorPlayMusic::OnEnable() {
  if (startDelay != 0)
    StartRoutine(PlayLater());
  else
    Play();
}

engine::Routine SoundDirectorPlayMusic::PlayLater() {
  // Suspends only this routine, so an audio manager that comes into being during the delay is
  // still found by Play.
  co_await engine::Seconds(startDelay);
  Play();
}

void SoundDirectorPlayMusic::Play() {
  if (!engine::Audio::Exists()) {
    engine::log::Warning("SoundDirectorPlayMusic on {}: there is no audio manager",
                         object().name());
    return;
  }
  engine::Audio& audio = engine::Audio::Get();
  // With the flag off, a request for the song that is already running leaves it undisturbed.
  if (!restartIfAlreadyPlaying && audio.IsPlaying(nameOfSong)) return;
  audio.PlayMusic(nameOfSong);
}

}  // namespace game
