#pragma once

// An action that plays an audio item as a sound or as music, after a delay, and is ready once
// it plays (or, with `waitForFinish`, once it has ended). It has no guard: each "Execute" plays
// the item again, so it gets a state of its own.

#include <string>

#include "engine/audio/sound_handle.h"
#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/level/actions/state_action.h"

namespace game {

class PlayAudioAction : public StateAction {
 public:
  enum class AudioCategory { Sound = 0, Music = 1 };

  std::string nameOfAudioItem;
  AudioCategory audioCategory = AudioCategory::Sound;
  float startDelay = 0;  ///< Game seconds before it plays.
  bool waitForFinish = false;
  bool restartIfAlreadyPlaying = true;
  engine::SoundHandle m_audioObject;

  void Execute() override;
  /// The sound played, or an empty handle when nothing was played.
  engine::SoundHandle Play();
  engine::SoundHandle SendCommandToSoundDirector();

  static void Describe(engine::Type<PlayAudioAction>& type);

 private:
  engine::Routine PlayRoutine();
};
ENUM_NAMES(PlayAudioAction::AudioCategory, Sound, Music);

}  // namespace game
