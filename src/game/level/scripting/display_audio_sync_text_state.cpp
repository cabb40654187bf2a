/*
 * Runs one routine per enabling that finds a playing clip, waits for its position to reach the
 * show time, puts the text up, waits for the hide time and takes it down. The `state` field
 * records how far the routine has come, and the disable handler reads it to remove a text that is
 * still up. Both waits go through `ClipTime`, so they follow the clip and not the game clock.
 */
#include "game/level/scripting/display_audio_sync_text_state.h"

#include <limits>
#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/state_machine/game_object_state_machine.h"
#include "game/ui/texts/instantiate_ingame_text.h"

namespace game {

void DisplayAudioSyncTextState::Describe(engine::Type<DisplayAudioSyncTextState>& type) {
  using D = DisplayAudioSyncTextState;
  type.Field("audioItemEnum", &D::audioItemEnum, "the playing item whose clip is followed")
      .Field("showTime", &D::showTime, "seconds into the clip")
      .Field("hideTime", &D::hideTime, "seconds into the clip; 0: after the text's own time")
      .Field("changeStateOnHide", &D::changeStateOnHide)
      .Field("targetStateMachine", &D::targetStateMachine, "empty: the nearest one");
}
REGISTER_COMPONENT(DisplayAudioSyncTextState, engine::Component);

void DisplayAudioSyncTextState::OnCreate() {
  m_instantiateIngameText = GetComponent<InstantiateIngameText>();
}

void DisplayAudioSyncTextState::OnEnable() {
  // The machine found here is stored in the field, so later enablings reuse it.
  if (!targetStateMachine) targetStateMachine = GetComponentInParent<GameObjectStateMachine>();
  StartRoutine(Display());
}

void DisplayAudioSyncTextState::OnDisable() {
  if (state != State::Displaying) return;
  if (InstantiateIngameText* text = m_instantiateIngameText.TryGet())
    text->DestroyedInstantiatedText();
  state = State::FinishedDisplaying;
}

// A paused clip needs its own test: without it a pause would read as the end, and infinity
// satisfies both waits at once.
double DisplayAudioSyncTextState::ClipTime() const {
  if (!audioSource.playing() && !audioSource.paused())
    return std::numeric_limits<double>::infinity();
  return audioSource.time();
}

engine::Routine DisplayAudioSyncTextState::Display() {
  if (audioSource.empty()) co_await Search();
  // The result is written back to the field: a show time of 2 and a text lasting 3 seconds give 5,
  // and later enablings find 5 instead of 0.
  if (hideTime == 0 && m_instantiateIngameText)
    hideTime = showTime + m_instantiateIngameText->TotalDisplayTime();

  state = State::WaitingToDisplay;
  co_await engine::Until([this] { return ClipTime() >= showTime; });
  if (InstantiateIngameText* text = m_instantiateIngameText.TryGet()) text->InstantiateText();
  state = State::Displaying;

  co_await engine::Until([this] { return ClipTime() >= hideTime; });
  // The text may have gone by itself before the hide time, so it is removed only if its object is
  // still there.
  if (InstantiateIngameText* text = m_instantiateIngameText.TryGet();
      text && text->instantedIngameTextObject())
    text->DestroyedInstantiatedText();
  state = State::FinishedDisplaying;

  if (changeStateOnHide)
    if (GameObjectStateMachine* machine = targetStateMachine.TryGet()) machine->ChangeState();
}

// Waits for the audio system first, because the loop below fetches it with `Get`. Then it looks
// through the playing sounds once a frame until one matches, with no time limit.
engine::Routine DisplayAudioSyncTextState::Search() {
  co_await engine::Until([] { return engine::Audio::Exists(); });
  const std::string itemName(engine::EnumName(audioItemEnum));
  while (audioSource.empty()) {
    audioObjects = engine::Audio::Get().playing();
    for (const engine::PlayingSound& sound : audioObjects)
      if (sound.item.find(itemName) != std::string::npos) {
        // The item name need only contain the enum's name, and the first such sound in the list
        // wins.
        audioSource = sound.handle;
        break;
      }
    co_await engine::NextFrame();
  }
}

}  // namespace game
