/*
 * Enabling asks the audio manager to unmute the named category over fadeDuration, and without a
 * manager it does nothing, nor does it try again later.
 */
#include "game/world/audio/un_mute_audio_category.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void UnMuteAudioCategory::Describe(engine::Type<UnMuteAudioCategory>& type) {
  type.Field("categoryName", &UnMuteAudioCategory::categoryName)
      .Field("fadeDuration", &UnMuteAudioCategory::fadeDuration, "seconds");
}
REGISTER_COMPONENT(UnMuteAudioCategory, engine::Component);

void UnMuteAudioCategory::OnEnable() {
  if (engine::Audio::Exists()) engine::Audio::Get().Unmute(categoryName, fadeDuration);
}

}  // namespace game
