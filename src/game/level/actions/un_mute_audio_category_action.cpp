/*
 * Ends at once when there is no audio system or the category is not muted. Otherwise a routine
 * starts the un-mute and holds the action at InProgress only if the fade is to be waited for.
 */
#include "game/level/actions/un_mute_audio_category_action.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void UnMuteAudioCategoryAction::Describe(engine::Type<UnMuteAudioCategoryAction>& type) {
  type.Field("categoryName", &UnMuteAudioCategoryAction::categoryName)
      .Field("fadeDuration", &UnMuteAudioCategoryAction::fadeDuration, "seconds")
      .Field("waitForFadeToComplete", &UnMuteAudioCategoryAction::waitForFadeToComplete,
             "ready once the fade has run");
}
REGISTER_COMPONENT(UnMuteAudioCategoryAction, StateAction);

void UnMuteAudioCategoryAction::Execute() {
  if (!engine::Audio::Exists() || !engine::Audio::Get().muted(categoryName)) {
    ChangeState(State::Executed);
    return;
  }
  StartRoutine(UnMute());
}

engine::Routine UnMuteAudioCategoryAction::UnMute() {
  ChangeState(State::InProgress);
  engine::Audio::Get().Unmute(categoryName, fadeDuration);
  // The fade is waited for only when the required state is Executed as well; in the other cases
  // Executed follows in the same pass.
  if (stateChangeRequirement == State::Executed && waitForFadeToComplete)
    co_await engine::Seconds(fadeDuration);
  ChangeState(State::Executed);
  co_await engine::NextFrame();
}

}  // namespace game
