#pragma once

// The audio categories as a service: their volumes, and muting that remembers the volume the
// player chose, so that un-muting brings it back.

#include <string>

namespace game {

class IAudioWrapper {
 public:
  virtual ~IAudioWrapper() = default;

  virtual float GetCategoryVolume(const std::string& name) = 0;
  virtual void SetCategoryVolume(const std::string& name, float volume) = 0;
  virtual bool IsCategoryMuted(const std::string& categoryName) = 0;
  virtual void MuteCategory(const std::string& categoryName, float fadeOutLength) = 0;
  virtual void UnMuteCategory(const std::string& categoryName, float fadeLength) = 0;
};

}  // namespace game
