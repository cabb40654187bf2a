/*
 * Mutes a category by setting its engine volume to 0 and un-mutes it by setting back the volume
 * kept in a map. Muting has to come first, since un-muting without an entry just logs a warning.
 */
#include "game/world/audio/sound_director_extensions.h"

#include "engine/audio/audio.h"
#include "engine/storage/log.h"

namespace game {

bool SoundDirectorExtensions::IsCategoryMuted(const std::string& categoryName) {
  return unMutedCategoryVolume.contains(categoryName);
}

// The unnamed second parameter is ignored, so there is no fade.
void SoundDirectorExtensions::MuteCategory(const std::string& categoryName, float) {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  // Read before the volume is zeroed: a category at 0.7 is stored as 0.7, and un-muting sets 0.7
  // again.
  unMutedCategoryVolume[categoryName] = audio.volume(categoryName);
  audio.SetVolume(categoryName, 0);
}

void SoundDirectorExtensions::UnMuteCategory(const std::string& categoryName, float) {
  auto remembered = unMutedCategoryVolume.find(categoryName);
  if (remembered == unMutedCategoryVolume.end()) {
    engine::log::Warning("Cant unmute Category : {} as it is not muted", categoryName);
    return;
  }
  if (engine::Audio::Exists()) engine::Audio::Get().SetVolume(categoryName, remembered->second);
}

float SoundDirectorExtensions::GetUnmutedCategoryVolume(const std::string& name) {
  if (!engine::Audio::Exists() || !engine::Audio::Get().HasCategory(name)) {
    engine::log::Warning("No audio category with name {}", name);
    return 0;
  }
  auto remembered = unMutedCategoryVolume.find(name);
  return remembered != unMutedCategoryVolume.end() ? remembered->second
                                                   : engine::Audio::Get().volume(name);
}

}  // namespace game
