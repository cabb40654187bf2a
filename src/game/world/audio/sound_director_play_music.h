#pragma once

// Starts a piece of music when enabled, after an optional delay, unless it already plays.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class SoundDirectorPlayMusic : public engine::Component {
 public:
  std::string nameOfSong;
  float startDelay = 0;  ///< Seconds.
  bool restartIfAlreadyPlaying = false;

  void Play();

  static void Describe(engine::Type<SoundDirectorPlayMusic>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine PlayLater();
};

}  // namespace game
