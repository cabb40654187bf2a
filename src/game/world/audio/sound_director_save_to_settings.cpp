/*
 * Carries category volumes between the audio manager and the stored settings, with the category
 * name as the key. Enabling decides for each category by whether its key exists, and disabling
 * writes them all back. Both need the audio manager, which holds the live volumes.
 */
#include "game/world/audio/sound_director_save_to_settings.h"

#include "engine/audio/audio.h"
#include "engine/storage/stored_settings.h"
#include "game/world/audio/sound_director_extensions.h"

namespace game {

REGISTER_COMPONENT(SoundDirectorSaveToSettings, engine::Component);

void SoundDirectorSaveToSettings::OnEnable() {
  if (!engine::Audio::Exists()) return;
  for (const char* category : kCategories) {
    // The key's presence decides, not its value, so a stored volume of 0 is restored as 0.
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
  const float volume = engine::StoredSettings::Instance().GetFloat(category);
  engine::Audio::Get().SetVolume(category, volume);
  for (std::size_t i = 0; i < std::size(kCategories); ++i) {
    const char* following = kFollowingCategories[i];
    // The index pairs the two arrays: "IngameMusic" matches at 1, so "MenuMusic" gets its volume,
    // if that category exists.
    if (category == kCategories[i] && engine::Audio::Get().HasCategory(following))
      engine::Audio::Get().SetVolume(following, volume);
  }
}

// The volume the player chose, not the 0 of a category muted for a moment.
void SoundDirectorSaveToSettings::SaveCategoryVolume(const std::string& category) {
  engine::StoredSettings::Instance().SetFloat(
      category, SoundDirectorExtensions::GetUnmutedCategoryVolume(category));
}

}  // namespace game
