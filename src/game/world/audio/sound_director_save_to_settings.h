#pragma once

// Keeps the volumes of the two in-game audio categories, "IngameAudio" and "IngameMusic", in the
// stored settings under their own names: restored when enabled (or first stored, on a first
// run), and stored again when disabled. The menu categories follow them, as the options' volume
// sliders set them, so that the menus also sound as the player chose from the start.

#include <string>

#include "engine/scene/component.h"

namespace game {

class SoundDirectorSaveToSettings : public engine::Component {
 public:
  static constexpr const char* kCategories[] = {"IngameAudio", "IngameMusic"};
  /// The category that takes each one's volume, in the same order.
  static constexpr const char* kFollowingCategories[] = {"MenuAudio", "MenuMusic"};

  void LoadCategoryVolume(const std::string& category);
  void SaveCategoryVolume(const std::string& category);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
