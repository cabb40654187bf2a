#pragma once

// Plays, pauses or stops a sound or the music when enabled.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

enum class SoundDirectorAudioType { Sound = 0, Music = 1 };
ENUM_NAMES(SoundDirectorAudioType, Sound, Music);

enum class SoundDirectorFunction { Play = 0, Pause = 1, Stop = 2 };
ENUM_NAMES(SoundDirectorFunction, Play, Pause, Stop);

class SoundDirectorRemote : public engine::Component {
 public:
  using AudioType = SoundDirectorAudioType;
  using Function = SoundDirectorFunction;

  std::string nameOfAudioItem;
  AudioType type = AudioType::Sound;
  float fadeTime = 0;  ///< Seconds of fade-out for pausing and stopping.
  Function function = Function::Play;

  /// At full volume: playing has no fade-in.
  void Play();
  void Pause();
  void Stop();

  static void Describe(engine::Type<SoundDirectorRemote>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
