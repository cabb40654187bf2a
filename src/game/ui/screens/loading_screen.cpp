/*
 * Covers the loading of a level with panels, optionally with an ad, and starts the level at the
 * end. PrepareForDisplay clears the panels and, where ads are supported, decides whether one is
 * due and launches Flow. Flow shows the normal panel or launches AdSequence, then waits for the
 * level and for its panel to go. Each showing raises flow_, and a Flow holding an older number
 * ends without starting the level.
 */
#include "game/ui/screens/loading_screen.h"

#include "engine/audio/audio.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_panel.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_definition.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/systems/game_systems.h"
#include "game/frontend/loading/tip_view.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/ql_ad_manager.h"
#include "game/ui/tweens/ui_tween_controller.h"

namespace game {

using engine::Ref;
using engine::UIPanel;

namespace {

constexpr const char* kMenuAudio = "MenuAudio";

void ReportAdOpportunity() {
  if (!DependencyLocator::Has<IQLAnalytics>()) return;
  if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
    analytics->ReportShowAdOpportunity();
}

void SetActive(const Ref<UIPanel>& panel, bool active) {
  if (UIPanel* target = panel.TryGet()) target->object().SetActive(active);
}

UITweenController* ControllerOf(UIPanel& panel) {
  return panel.object().GetComponentInChildren<UITweenController>(true);
}

}  // namespace

void LoadingScreen::Describe(engine::Type<LoadingScreen>& type) {
  type.Field("loadingScreenAdMode", &LoadingScreen::loadingScreenAdMode, "when an ad may show")
      .Field("showAdDelay", &LoadingScreen::showAdDelay,
             "seconds; half of it fades the menu audio out")
      .Field("normalLoadingPanel", &LoadingScreen::normalLoadingPanel)
      .Field("preAdLoadingPanel", &LoadingScreen::preAdLoadingPanel)
      .Field("postAdLoadingPanel", &LoadingScreen::postAdLoadingPanel)
      .Field("commonBackground", &LoadingScreen::commonBackground)
      .Field("postAdTipPanel", &LoadingScreen::postAdTipPanel, "optional");
}
REGISTER_COMPONENT(LoadingScreen, ScreenObject);

void LoadingScreen::OnCreate() {
  SetActive(normalLoadingPanel, false);
  SetActive(preAdLoadingPanel, false);
  SetActive(postAdLoadingPanel, false);
  if (UIPanel* tips = postAdTipPanel.TryGet()) {
    tips->object().SetActive(false);
    tipView_ = tips->object().GetComponentInChildren<TipView>(true);
  }
}

// The time since the last ad is checked first and binds even the Always mode. Without a current
// level the other modes give false.
bool LoadingScreen::AdIsDue() const {
  QLAdManager* ads = GameSystems::QLAdManager();
  GameManager* manager = GameSystems::GameManager();
  if (!ads || !ads->HasEnoughTimePassesSinceLastAd()) return false;
  if (loadingScreenAdMode == AdMode::Always) return true;
  const LevelDefinition* level = manager ? manager->GetCurrentLevelDefinition() : nullptr;
  if (!level) return false;
  bool replay = manager->m_isReplay;
  using Allow = LevelDefinition::AllowAds;
  // A level with allowAds OnReplay gives an ad here on a replay only. One with Always gives an ad
  // on a first play here, but under ReplayOnly, handled below, it still needs a replay.
  if (loadingScreenAdMode == AdMode::IfAllowed)
    return level->allowAds == Allow::Always || (level->allowAds == Allow::OnReplay && replay);
  return replay && level->allowAds != Allow::Never;
}

void LoadingScreen::PrepareForDisplay() {
  ScreenObject::PrepareForDisplay();
  SetActive(normalLoadingPanel, false);
  SetActive(preAdLoadingPanel, false);
  SetActive(postAdLoadingPanel, false);
  SetActive(postAdTipPanel, false);
  SetActive(commonBackground, true);
  // A new showing replaces the flow of the last one, so that a level is started once.
  ++flow_;
  if constexpr (QLConfig::PlatformSupportsAds) {
    bool adDue = AdIsDue();
    // Reported as soon as an ad is due; whether one is available is asked later, in Flow.
    if (adDue) ReportAdOpportunity();
    Flow(adDue, flow_);
  } else {
    HidePanel(preAdLoadingPanel, false);
    HidePanel(postAdLoadingPanel, false);
    ShowPanel(normalLoadingPanel, false);
  }
}

engine::Task<> LoadingScreen::Flow(bool withAd, int flow) {
  QLAdManager* ads = GameSystems::QLAdManager();
  Ref<UIPanel> waitFor;
  if (withAd && ads && ads->AdsAvailable()) {
    waitFor = postAdTipPanel;
    ScreenManager::ReportScreenShown("FullScreenAD");
    AdSequence();
  } else {
    waitFor = normalLoadingPanel;
    co_await ShowPanel(normalLoadingPanel, false);
  }
  // Part of each wait below, so a replaced flow wakes up instead of waiting on. If flow 1 waits
  // when a new showing sets flow_ to 2, its waits all pass and it returns before StartLevel.
  auto superseded = [this, flow] { return flow != flow_; };
  // The manager is looked up on each check, as it may be missing or replaced while the load runs.
  co_await engine::Until([&] {
    GameManager* manager = GameSystems::GameManager();
    return superseded() || (manager && manager->gameState == GameManager::GameState::LevelLoaded);
  });
  co_await engine::Until([&] { return superseded() || LevelSystems::isReady; });
  // A panel that was never there counts as gone.
  co_await engine::Until([&] {
    UIPanel* panel = waitFor.TryGet();
    return superseded() || !panel || !panel->isActiveAndEnabled();
  });
  if (superseded()) co_return;
  LevelManager* level = LevelSystems::LevelManager();
  // Only a level that is ready is started; one in another state, such as already running, is left
  // alone.
  if (level && level->levelState == LevelState::LevelReady) level->StartLevel();
}

engine::Task<> LoadingScreen::AdSequence() {
  ScreenManager::ReportScreenShown("Ad Screen");
  // The default showAdDelay of 2.5 gives a fade of 1.25 seconds, which runs while the pre-ad panel
  // tweens in.
  engine::Audio::Get().StopCategory(kMenuAudio, showAdDelay * 0.5f);
  co_await ShowPanel(preAdLoadingPanel, true);
  // Decided before the ad, so the panel that follows it is already settled when the ad returns.
  bool tip = tipView_ && tipView_->HasTipToShow();
  const LevelDefinition* level = GameSystems::GameManager()
                                     ? GameSystems::GameManager()->GetCurrentLevelDefinition()
                                     : nullptr;
  // Without a current level the ad falls back to the full-screen type.
  AdType type = level ? level->adType : AdType::FullScreen;
  if (QLAdManager* ads = GameSystems::QLAdManager()) co_await ads->ShowAd(type);
  if (tip)
    ShowPanel(postAdTipPanel, true);
  else
    co_await ShowPanel(postAdLoadingPanel, true);
}

// Completes when the panel's tweens have stopped, or at once when there is no panel or no
// controller.
engine::Task<> LoadingScreen::ShowPanel(Ref<UIPanel> panel, bool tween) {
  UIPanel* target = panel.TryGet();
  if (!target) co_return;
  // HidePanel leaves the alpha at 0, so a panel hidden that way would stay invisible without this.
  target->SetAlpha(1);
  if (!target->object().activeSelf()) target->object().SetActive(true);
  UITweenController* controller = ControllerOf(*target);
  if (!controller) co_return;
  if (tween)
    controller->PlayForward();
  else
    controller->FastForward();
  // The wait spans frames in which the controller may be destroyed; an emptied reference ends it.
  Ref<UITweenController> ref = controller;
  co_await engine::Until([ref] { return !ref || !ref->IsPlaying(); });
}

// Hides by alpha: the object is switched on for its tweens and stays active afterwards.
engine::Task<> LoadingScreen::HidePanel(Ref<UIPanel> panel, bool tween) {
  UIPanel* target = panel.TryGet();
  if (!target) co_return;
  if (!target->object().activeSelf()) target->object().SetActive(true);
  UITweenController* controller = ControllerOf(*target);
  if (!controller) {
    target->SetAlpha(0);
    co_return;
  }
  if (tween)
    controller->PlayReverse();
  else
    controller->FastReverse();
  Ref<UITweenController> ref = controller;
  co_await engine::Until([ref] { return !ref || !ref->IsPlaying(); });
  // Looked up again, as the panel may have gone during the wait.
  if (UIPanel* still = panel.TryGet()) still->SetAlpha(0);
}

}  // namespace game
