#pragma once

// Shows the subtitles of a spoken audio item in step with its playback: one text database entry
// in the player's language gives the lines, and a timing string per line ("00:00:01,500 -->
// 00:00:04,000") gives when each shows and hides on the audio's own clock, so pausing the audio
// holds them. When all are done it can move a scripted state machine on.

#include <string>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/config/resource_keys.h"
#include "game/core/text/text_database_data.h"

namespace game {

class GameObjectStateMachine;

class DisplayAudioSubtitles : public engine::Component {
 public:
  enum class State { WaitingToDisplay, Displaying, FinishedDisplaying };

  State state = State::WaitingToDisplay;
  engine::SoundHandle audioSource;      ///< The playing audio; searched for when empty.
  TextDatabaseData subtitleText;        ///< Its FieldID is looked up.
  std::vector<std::string> srtTimings;  ///< One "show --> hide" per line.
  ResourceKeys::AudioItemEnum audioItemEnum = ResourceKeys::AudioItemEnum::NoAudio;
  bool changeStateOnHide = false;
  engine::Ref<GameObjectStateMachine> targetStateMachine;  ///< The nearest above when empty.
  int currentTextIndex = 0;
  std::vector<std::string> textToDisplay;

  float CurrentLineShowTime() const;
  float CurrentLineHideTime() const;
  /// Seconds of one half of a timing string; 0 for a string of another shape.
  static float ReadTiming(const std::string& timing, int half);
  void DisplayCurrentLine(int index);
  void HideCurrentLine();

  static void Describe(engine::Type<DisplayAudioSubtitles>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Display();
  /// The audio's playback time; empty once it has ended.
  std::optional<double> AudioTime() const;
  bool FindAudio();
};

ENUM_NAMES(DisplayAudioSubtitles::State, WaitingToDisplay, Displaying, FinishedDisplaying);

}  // namespace game
