#pragma once

// A `UIFocusMark` shows a mark (an amber ring round a check box or a slider) while its object
// holds the key focus, and hides it otherwise, whichever device moved the focus there. Buttons
// show their focus themselves; this is for the controls that have no look of their own for it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class UIFocusMark : public Component {
 public:
  Ref<SceneObject> mark;  ///< A widget shown at alpha 1 with the focus, 0 without.

  /// The event system's word that the object took or lost the key focus.
  void OnSelect(bool selected);

  static void Describe(Type<UIFocusMark>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
};

}  // namespace engine
