/*
 * Passes volume and fade requests to the engine's audio and keeps the volumes from before muting
 * in a static map, which all instances share. Requests made while the engine's audio does not
 * exist have no effect.
 */
#include "game/world/audio/audio_wrapper.h"

#include "engine/audio/audio.h"

namespace game {

engine::Task<bool> AudioWrapper::Init(std::any) {
  state_ = DependencyState::Initialized;
  co_return true;
}

float AudioWrapper::GetCategoryVolume(const std::string& name) {
  auto remembered = _unMutedCategoryVolume.find(name);
  // The remembered volume is looked up first, so callers get the level from before the mute,
  // whatever the fade has done.
  if (remembered != _unMutedCategoryVolume.end()) return remembered->second;
  return engine::Audio::Exists() ? engine::Audio::Get().volume(name) : 0.0f;
}

void AudioWrapper::SetCategoryVolume(const std::string& name, float volume) {
  if (engine::Audio::Exists()) engine::Audio::Get().SetVolume(name, volume);
}

bool AudioWrapper::IsCategoryMuted(const std::string& categoryName) {
  return _unMutedCategoryVolume.contains(categoryName);
}

void AudioWrapper::MuteCategory(const std::string& categoryName, float fadeOutLength) {
  if (!engine::Audio::Exists()) return;
  engine::Audio& audio = engine::Audio::Get();
  // Stored before the fade starts, so the entry holds the earlier level.
  _unMutedCategoryVolume[categoryName] = audio.volume(categoryName);
  audio.FadeOut(categoryName, fadeOutLength);
}

void AudioWrapper::UnMuteCategory(const std::string& categoryName, float fadeLength) {
  if (!_unMutedCategoryVolume.contains(categoryName) || !engine::Audio::Exists()) return;
  engine::Audio::Get().FadeIn(categoryName, fadeLength);
}

}  // namespace game
