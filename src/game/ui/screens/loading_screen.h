#pragma once

// The screen shown while a level scene loads. Besides the plain loading panel it can put an
// interstitial ad into the load: a pre-ad panel, the ad, then a tip or a post-ad loading panel.
// Each time it is shown it runs one flow that starts the level once it is loaded and ready and
// the panel the flow waits for has gone.

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "game/ui/screens/screen_object.h"

namespace engine {
class UIPanel;
}

namespace game {

class TipView;

class LoadingScreen : public ScreenObject {
 public:
  enum class AdMode { Always, IfAllowed, ReplayOnly };

  AdMode loadingScreenAdMode = AdMode::IfAllowed;
  float showAdDelay = 2.5f;  ///< Half of it fades the menu audio out before an ad.
  engine::Ref<engine::UIPanel> normalLoadingPanel;
  engine::Ref<engine::UIPanel> preAdLoadingPanel;
  engine::Ref<engine::UIPanel> postAdLoadingPanel;
  engine::Ref<engine::UIPanel> commonBackground;
  engine::Ref<engine::UIPanel> postAdTipPanel;  ///< Optional.

  void PrepareForDisplay() override;
  /// This showing of the level's load is due an ad.
  bool AdIsDue() const;

  static void Describe(engine::Type<LoadingScreen>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Task<> Flow(bool withAd, int flow);
  engine::Task<> AdSequence();
  engine::Task<> ShowPanel(engine::Ref<engine::UIPanel> panel, bool tween);
  engine::Task<> HidePanel(engine::Ref<engine::UIPanel> panel, bool tween);

  engine::Ref<TipView> tipView_;
  int flow_ = 0;  // the newest flow; an older one stops at its next wait
};

ENUM_NAMES(LoadingScreen::AdMode, Always, IfAllowed, ReplayOnly);

}  // namespace game
