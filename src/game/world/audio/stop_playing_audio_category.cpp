/*
 * Enabling makes a single request to the audio manager to fade out the named category, and the
 * component keeps no state of its own.
 */
#include "game/world/audio/stop_playing_audio_category.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {

void StopPlayingAudioCategory::Describe(engine::Type<StopPlayingAudioCategory>& type) {
  type.Field("categoryName", &StopPlayingAudioCategory::categoryName)
      .Field("fadeDuration", &StopPlayingAudioCategory::fadeDuration, "seconds");
}
REGISTER_COMPONENT(StopPlayingAudioCategory, engine::Component);

void StopPlayingAudioCategory::OnEnable() {
  if (!categoryName.empty() && engine::Audio::Exists())
    engine::Audio::Get().StopCategory(categoryName, fadeDuration);
  // Logged even when the name is empty or no audio manager exists, so the line does not show that
  // anything stopped.
  engine::log::Info("StopPlayingAudioCategory : {}", categoryName);
}

}  // namespace game
