/*
 * Enabling the component hands its category and fade time straight to the engine's audio;
 * disabling it makes no matching call, so the mute is not undone here.
 */
#include "game/world/audio/mute_audio_category.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"

namespace game {

void MuteAudioCategory::Describe(engine::Type<MuteAudioCategory>& type) {
  type.Field("categoryName", &MuteAudioCategory::categoryName)
      .Field("fadeDuration", &MuteAudioCategory::fadeDuration, "seconds");
}
REGISTER_COMPONENT(MuteAudioCategory, engine::Component);

void MuteAudioCategory::OnEnable() {
  if (engine::Audio::Exists()) engine::Audio::Get().Mute(categoryName, fadeDuration);
}

}  // namespace game
