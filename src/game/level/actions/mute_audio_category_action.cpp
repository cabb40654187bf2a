/*
 * Asks the audio system to fade a category out and reports Executed straight after the request or
 * once the category's volume has reached zero. Without an audio system it completes without
 * muting.
 */
#include "game/level/actions/mute_audio_category_action.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void MuteAudioCategoryAction::Describe(engine::Type<MuteAudioCategoryAction>& type) {
  type.Field("waitForFadeToFinish", &MuteAudioCategoryAction::waitForFadeToFinish,
             "ready once the category is silent")
      .Field("categoryName", &MuteAudioCategoryAction::categoryName)
      .Field("fadeDuration", &MuteAudioCategoryAction::fadeDuration, "seconds");
}
REGISTER_COMPONENT(MuteAudioCategoryAction, StateAction);

void MuteAudioCategoryAction::Execute() { StartRoutine(Mute()); }

engine::Routine MuteAudioCategoryAction::Mute() {
  ChangeState(State::InProgress);
  const bool audio = engine::Audio::Exists();
  if (audio) engine::Audio::Get().Mute(categoryName, fadeDuration);
  if (audio && waitForFadeToFinish)
    co_await engine::Until([this] {
      // The audio system is looked up again at each poll, since it may go away during the wait;
      // its absence ends the wait too, so the state cannot hang on it.
      return !engine::Audio::Exists() || engine::Audio::Get().currentVolume(categoryName) <= 0;
    });
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
