#pragma once

// A volume slider of the audio pane: it sets one audio category, and a second one that follows
// it (the menu's sounds follow the game's). It shows and writes the volume the player chose, so a
// category muted for a moment keeps its place.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UISlider;
}

namespace game {

class AudioCategoryVolumeSlider : public engine::Component {
 public:
  std::string category;       ///< The audio category the slider sets.
  std::string slaveCategory;  ///< Follows `category`; empty: none.
  float maxVolume = 1;        ///< Volume at the slider's right end, 0..1.
  float minVolume = 0;        ///< Volume at its left end, 0..1.

  static void Describe(engine::Type<AudioCategoryVolumeSlider>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SliderChanged(float value);

  engine::Ref<engine::UISlider> _theSlider;
};

}  // namespace game
