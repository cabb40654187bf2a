#pragma once

// The loading screen's bar. It fills over the level loader's minimum loading time, which is what
// the player waits at the least, rather than following the loader's reported progress.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UIProgressBar;
}

namespace game {

class UISliderTween;

class LoadingProgressBarScript : public engine::Component {
 public:
  static void Describe(engine::Type<LoadingProgressBarScript>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::UIProgressBar> _theProgressBar;
  engine::Ref<UISliderTween> tween_;
  bool _updateInProgress = false;
};

}  // namespace game
