#pragma once

// A `UISlider` is a progress bar the player moves: a pointer's press or drag on it sets the value
// under the pointer, and left and right step it while it is selected (by a tenth, or one step);
// a submit leaves it as it is.

#include "engine/widgets/ui_progress_bar.h"

namespace engine {

class UISlider : public UIProgressBar {
 public:
  float keyStep = 0.1f;  ///< Change per key press without steps.

  void OnPress(bool down);
  void OnDrag();
  void OnKey(int key);

  static void Describe(Type<UISlider>& type);

 private:
  void FollowPointer();
};

}  // namespace engine
