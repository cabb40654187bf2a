#include "game/world/audio/sound_director_save_to_settings.h"

#include "engine/audio/audio.h"
#include "engine/storage/stored_settings.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game {

REGISTER_COMPONENT(SoundDirectorSaveToSettings, engine::Component);

void SoundDirectorSaveToSettings::OnEnable() {
  if (!engine::Audio::Exists()) return;
  for (const char* category : kCategories) {
    if (engine::StoredSettings::Instance().HasKey(category))
      LoadCategoryVolume(category);
    else
      SaveCategoryVolume(category);
  }
}

void SoundDirectorSaveToSettings::OnDisable() {
  if (!engine::Audio::Exists()) return;
  for (const char* category : kCategories) SaveCategoryVolume(category);
}

void SoundDirectorSaveToSettings::LoadCategoryVolume(const std::string& category) {
  engine::Audio::Get().SetVolume(category, engine::StoredSettings::Instance().GetFloat(category));
}

// The volume the player chose, not the 0 of a category muted for a moment.
void SoundDirectorSaveToSettings::SaveCategoryVolume(const std::string& category) {
  engine::StoredSettings::Instance().SetFloat(
      category, SoundDirectorExtensions::GetUnmutedCategoryVolume(category));
}

}  // namespace game
