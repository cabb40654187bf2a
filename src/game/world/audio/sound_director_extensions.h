#pragma once

// Mutes and un-mutes audio categories by setting their volume to 0 and back, remembering the
// volume each had, so that the volume the player chose is never lost to a mute.

#include <map>
#include <string>

namespace game {

class SoundDirectorExtensions {
 public:
  static inline std::map<std::string, float, std::less<>> unMutedCategoryVolume;

  static bool IsCategoryMuted(const std::string& categoryName);
  /// At once; the fade length is not used.
  static void MuteCategory(const std::string& categoryName, float fadeOutLength);
  static void UnMuteCategory(const std::string& categoryName, float fadeOutLength);
  /// The remembered volume of a muted category, else its volume; 0 for an unknown one.
  static float GetUnmutedCategoryVolume(const std::string& name);
};

}  // namespace game
