#pragma once

// The gauge of a cut-scene skip: it fills while the press is held, and goes when the press is
// let go or the skip is done.

#include "engine/scene/ref.h"
#include "game/ui/gui/gui_element_base_class.h"

namespace game {

class LinearEnabler;
class SkipCutscene;

class SkipCutsceneWidget : public GUIElementBaseClass {
 public:
  engine::Ref<LinearEnabler> timeIndicator;  ///< Segments lit with the hold.
  engine::Ref<SkipCutscene> skipCutSceneComponent;

  int Progress() const { return progress_; }

  static void Describe(engine::Type<SkipCutsceneWidget>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int progress_ = 0;  ///< Per cent filled.
};

}  // namespace game
