#pragma once

// A state that shows one in-game text in step with a voice clip that is already playing: the
// text comes up when the clip reaches `showTime` and goes at `hideTime`, after which the
// machine may move on. Timing follows the clip's own position, so a late start or a pause keeps
// the words with the voice. A clip that has ended counts as past both times.

#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/config/resource_keys.h"

namespace game {

class GameObjectStateMachine;
class InstantiateIngameText;

class DisplayAudioSyncTextState : public engine::Component {
 public:
  enum class State { WaitingToDisplay = 0, Displaying = 1, FinishedDisplaying = 2 };

  State state = State::WaitingToDisplay;
  engine::SoundHandle audioSource;  ///< The followed clip; found by item name when empty.
  ResourceKeys::AudioItemEnum audioItemEnum = ResourceKeys::AudioItemEnum::NoAudio;
  float showTime = 0;  ///< Seconds into the clip.
  float hideTime = 0;  ///< Seconds into the clip; 0: the show time plus the text's own time.
  bool changeStateOnHide = false;
  engine::Ref<GameObjectStateMachine> targetStateMachine;  ///< Empty: the nearest one.
  std::vector<engine::PlayingSound> audioObjects;          ///< What the last search saw.

  static void Describe(engine::Type<DisplayAudioSyncTextState>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Display();
  engine::Routine Search();
  /// The clip's position; an ended clip reads as having passed every time.
  double ClipTime() const;

  engine::Ref<InstantiateIngameText> m_instantiateIngameText;
};
ENUM_NAMES(DisplayAudioSyncTextState::State, WaitingToDisplay, Displaying, FinishedDisplaying);

}  // namespace game
