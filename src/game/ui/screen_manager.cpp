/*
 * Switches between the screens registered by type and works out the GUI's resolution and scale
 * factors. ChangeScreen notes the old and new screen, then reaches ScreenChangedTransitionFinished
 * either directly or once the fade is up; that swaps the active objects and starts
 * WaitForScreenReady, which lowers the fade and ends the change. Three flags, for the change, the
 * fade and the cool-down, must all be clear before another change is accepted. Work that meets a
 * running fade is put off through WhenFadeSettles.
 */
#include "game/ui/screen_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/core/services/dependency_locator.h"
#include "game/level/registry/level_systems.h"
#include "game/services/i_ql_analytics.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screens/fade_widget_panel_transition.h"
#include "game/ui/screens/screen_object.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

constexpr float kSmallScreenInches = 7;
constexpr float kLargeScreenInches = 9;
constexpr float kRenderTargetShare = 0.25f;
constexpr float kRenderTargetMinWidth = 240;
constexpr float kRenderTargetMaxWidth = 1136;

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// HideTransition is overloaded, so the cast picks the version without arguments for the operation.
void ScreenManager::Describe(engine::Type<ScreenManager>& type) {
  type.Field("defaultScreen", &ScreenManager::defaultScreen, "shown when enabled outside a level")
      .Field("smallScreenScaleFactor", &ScreenManager::smallScreenScaleFactor,
             "UI scale below 7 inches")
      .Field("extraLargeScreenScaleFactor", &ScreenManager::extraLargeScreenScaleFactor,
             "on-screen control scale above 9 inches")
      .Field("verticalResolution", &ScreenManager::verticalResolution,
             "height of the GUI's virtual resolution")
      .Field("uiCamera", &ScreenManager::uiCameraObject, "object with the UI camera")
      .Field("screenObjectHierarchy", &ScreenManager::screenObjectHierarchy,
             "root of the screens; this object when empty")
      .Field("screenChangeTransition", &ScreenManager::screenChangeTransition,
             "fade over screen changes")
      .Field("ingameScreen", &ScreenManager::ingameScreen)
      .Field("requiredScreens", &ScreenManager::requiredScreens, "types that must be present")
      .Operation("BackToPreviousScreen", &ScreenManager::BackToPreviousScreen)
      .Operation("HideTransition",
                 static_cast<void (ScreenManager::*)()>(&ScreenManager::HideTransition));
}
REGISTER_COMPONENT(ScreenManager, SubsystemBehaviour);

std::vector<ScreenObject*> ScreenManager::CollectScreens() const {
  SceneObject& root = screenObjectHierarchy ? *screenObjectHierarchy : object();
  return root.GetComponentsInChildren<ScreenObject>(true);
}

// Gathers every problem instead of stopping at the first. Each further screen of a type adds a
// message, so three of one type give two; two screens left at NotSet are reported as unset and
// also as duplicates.
std::vector<std::string> ScreenManager::CheckForSetupErrors() const {
  std::vector<std::string> errors;
  if (requiredScreens.empty()) errors.emplace_back("No required ScreensSetup");
  std::vector<ScreenObject*> screens = CollectScreens();
  for (ScreenObject* screen : screens)
    if (screen->screenType == ScreenTypes::NotSet)
      errors.push_back("Screen Type Not Set on: " + screen->name());
  std::vector<ScreenTypes> seen;
  for (ScreenObject* screen : screens) {
    if (std::find(seen.begin(), seen.end(), screen->screenType) != seen.end())
      errors.push_back(fmt::format("Duplicate Screen: {} GO:{}",
                                   engine::EnumName(screen->screenType), screen->name()));
    seen.push_back(screen->screenType);
  }
  for (ScreenTypes required : requiredScreens)
    if (std::find(seen.begin(), seen.end(), required) == seen.end())
      errors.push_back(fmt::format("Missing Screen: {}", engine::EnumName(required)));
  return errors;
}

void ScreenManager::OnCreate() {
  instance = this;
  // Errors are only logged; creation goes on with the screens that are there.
  if (!CheckForSetupErrors().empty()) engine::log::Error("ScreenManager Setup ERRORS!");
  InitializeGUIScalingAttributes();
  for (ScreenObject* screen : CollectScreens()) {
    // Comes before the duplicate check, so that a rejected duplicate is switched off as well. The
    // first screen found of a type is kept, and later ones are never initialised.
    screen->object().SetActive(false);
    if (screens_.contains(screen->screenType)) {
      engine::log::Warning("Screemanager, duplicate screen object: {}", screen->name());
      continue;
    }
    screen->Initialize();
    screens_[screen->screenType] = screen;
  }
  if (SceneObject* cameraObject = uiCameraObject.TryGet())
    uiCamera_ = cameraObject->GetComponentInChildren<engine::Camera>(true);
  // Last, so that the screens are registered and the UI camera is looked up before the subsystem
  // reports itself ready.
  SetIsReady(true);
}

void ScreenManager::OnEnable() {
  // With level systems present no screen is chosen here.
  if (!LevelSystems::instance) ChangeScreen(defaultScreen, false);
}

void ScreenManager::InitializeGUIScalingAttributes() {
  glm::vec2 pixels = engine::Device::windowSize();
  float dpi = engine::Device::dpi();
  // Without display metrics the size is infinite and takes the large-screen branch.
  physicalScreenSize =
      dpi > 0 ? std::hypot(pixels.x, pixels.y) / dpi : std::numeric_limits<float>::infinity();
  engine::log::Info("Screen.dpi ; {} Screen.width in pixels{}screenSize in inches: {}", dpi,
                    pixels.x, physicalScreenSize);
  // A window of 1920 by 1080 pixels at 320 dpi has a diagonal of about 2203 pixels, or 6.9 inches,
  // and so gets the small-screen factor for all three scales.
  if (physicalScreenSize < kSmallScreenInches) {
    globalUIElementScaleFactor = smallScreenScaleFactor;
    globalUIFontScaleFactor = smallScreenScaleFactor;
    onScreenControllerScaleFactor = smallScreenScaleFactor;
    return;
  }
  // From 7 inches up the UI and its fonts stay at 1, and only the on-screen controls change, above
  // 9 inches. Exactly 7 or 9 inches gives 1 for all three.
  globalUIElementScaleFactor = 1;
  globalUIFontScaleFactor = 1;
  onScreenControllerScaleFactor =
      physicalScreenSize > kLargeScreenInches ? extraLargeScreenScaleFactor : 1;
}

void ScreenManager::ReportScreenShown(const std::string& screenName) {
  engine::log::Info("ScreenManager: screen shown: {}", screenName);
  if (!DependencyLocator::Has<IQLAnalytics>()) return;
  if (IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>())
    analytics->ReportScreenShown(screenName);
}

void ScreenManager::CalculateScalingForNormalTV() {
  globalUIElementScaleFactor = 1;
  globalUIFontScaleFactor = 1;
  onScreenControllerScaleFactor = 1;
}

// A quarter of the screen's width, held between 240 and 1136, with the height following the
// screen's aspect. 1920 by 1080 gives 480 by 270; a width of 800 would give 200 and is raised to
// 240.
glm::ivec2 ScreenManager::WorldCameraRenderTargetSize(glm::ivec2 screen) {
  float width = std::clamp(static_cast<float>(screen.x) * kRenderTargetShare, kRenderTargetMinWidth,
                           kRenderTargetMaxWidth);
  float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  return {RoundHalfEven(width), RoundHalfEven(width / aspect)};
}

glm::vec2 ScreenManager::guiResolution() const {
  glm::vec2 pixels = engine::Device::windowSize();
  float height = static_cast<float>(verticalResolution);
  // A window without height would divide by zero below, so a square is returned. Otherwise 1280 by
  // 720 gives 1920 by 1080 at the default vertical resolution.
  if (pixels.y <= 0) return {height, height};
  return {pixels.x / pixels.y * height, height};
}

glm::vec2 ScreenManager::VisibleUIRectResolutionScaling() const {
  engine::Camera* camera = uiCamera_.TryGet();
  if (!camera) return {1, 1};
  return {camera->viewport.width, camera->viewport.height};
}

glm::vec2 ScreenManager::VisibleUIRectResolution() const {
  return guiResolution() * VisibleUIRectResolutionScaling();
}

bool ScreenManager::ScreenChangeAllowed() const {
  return !screenChangeInProgress && !screenChangeTransitionInProgress && !cooldownInProgress_;
}

ScreenObject* ScreenManager::currentScreen() const {
  return currentScreenObjectComponent_.TryGet();
}

bool ScreenManager::HasWorldCamera() const { return CurrentWorldCamera() != nullptr; }

SceneObject* ScreenManager::CurrentWorldCamera() const {
  ScreenObject* screen = currentScreen();
  return screen ? screen->currentWorldCamera.TryGet() : nullptr;
}

ScreenObject* ScreenManager::GetScreen(ScreenTypes type) const {
  auto found = screens_.find(type);
  return found == screens_.end() ? nullptr : found->second.TryGet();
}

InGameScreenObject* ScreenManager::GetIngameScreenObject() const {
  // Null when no in-game screen is registered, and also when the registered one is of another
  // class.
  return dynamic_cast<InGameScreenObject*>(GetScreen(ScreenTypes::Ingame));
}

std::vector<ScreenManager::ScreenTypes> ScreenManager::GetScreenTypes() const {
  std::vector<ScreenTypes> types;
  types.reserve(screens_.size());
  for (const auto& [type, screen] : screens_) types.push_back(type);
  return types;
}

bool ScreenManager::ChangeScreen(ScreenTypes newScreenType, bool showTransition) {
  // Accepted even while a change is running, since this comes before the check for one.
  if (newScreenType == currentScreenType) return true;
  ScreenObject* screen = GetScreen(newScreenType);
  if (!screen) {
    engine::log::Error("ScreenManager.ChangeScreen: The screen is not setup{}",
                       engine::EnumName(newScreenType));
    return false;
  }
  ScreenTypes old = currentScreenType;
  // The types are set before the object change reports the screen, so that it names the new one.
  currentScreenType = newScreenType;
  if (!ChangeScreen(screen->object(), showTransition)) {
    // A refused change must leave the type matching the screen that is still shown. If Settings is
    // asked for during the cool-down on Title, the type goes to Settings and back to Title.
    currentScreenType = old;
    return false;
  }
  // Written only after success, so a refused request does not alter where BackToPreviousScreen
  // leads.
  previousScreenType = old;
  return true;
}

// Leaves the type fields alone; the overload by type sets them around this call. Unlike that
// overload, it refuses a request for the screen already shown.
bool ScreenManager::ChangeScreen(SceneObject& newScreenGameObject, bool showTransition) {
  if (!ScreenChangeAllowed()) {
    engine::log::Warning(
        "ScreenManager ChangeScreen with object: Change is already in process, will ignore :{}",
        newScreenGameObject.name());
    return false;
  }
  if (currentScreen_.TryGet() == &newScreenGameObject) {
    engine::log::Warning("ScreenManager: Has been requested to select the same screen twice : {}",
                         newScreenGameObject.name());
    return false;
  }
  // Both flags go up before the report and the transition, so a request made from within either is
  // refused. The cool-down runs on its own clock and can outlast a change that finishes at once.
  screenChangeInProgress = true;
  cooldownInProgress_ = true;
  cooldownStartTime_ = engine::Time::realTime();
  cooldownDuration_ = kCooldownSeconds;
  // Only noted here: the old object stays active until ScreenChangedTransitionFinished, so it
  // remains visible while the fade comes up.
  previousScreen_ = currentScreen_;
  currentScreen_ = newScreenGameObject;
  currentScreenObjectComponent_ = newScreenGameObject.GetComponent<ScreenObject>();
  ReportScreenShown(std::string(engine::EnumName(currentScreenType)));
  if (showTransition)
    ShowTransition(kTransitionSeconds, [this] { ScreenChangedTransitionFinished(); });
  else
    ScreenChangedTransitionFinished();
  return true;
}

void ScreenManager::Update() {
  if (cooldownInProgress_ && cooldownStartTime_ + cooldownDuration_ - engine::Time::realTime() < 0)
    cooldownInProgress_ = false;
}

void ScreenManager::ShowTransition(float, std::function<void()> onFinished) {
  FadeWidgetPanelTransition* fade = screenChangeTransition.TryGet();
  // The flag stays set from the start of the fade-in until the fade has been hidden, so a second
  // caller lands here whether the fade is still rising, already up or on its way out.
  if (showingScreenChangeTransition) {
    // The fade is up or on its way: answer once it stands still instead of dropping the caller.
    if (onFinished)
      StartRoutine(WhenFadeSettles([this, onFinished] {
        FadeWidgetPanelTransition* settled = screenChangeTransition.TryGet();
        if (settled && !settled->TransitionIsVisible()) {
          // The fade went down meanwhile: raise it anew for this caller.
          showingScreenChangeTransition = false;
          ShowTransition(kTransitionSeconds, onFinished);
          return;
        }
        onFinished();
      }));
    return;
  }
  showingScreenChangeTransition = true;
  screenChangeTransitionInProgress = true;
  if (onFinished) onTransitionFinishedCallBack_ = std::move(onFinished);
  auto finished = [this] {
    // The flag is cleared and the stored callback taken out before it runs, so the callback may
    // start another transition and store its own without losing it, and is itself called only
    // once.
    screenChangeTransitionInProgress = false;
    std::function<void()> callback = std::exchange(onTransitionFinishedCallBack_, nullptr);
    if (callback)
      callback();
    else
      engine::log::Warning("ScreenManager.ShowTransitionFinished has no calllback");
  };
  // Without a fade object the callback runs before ShowTransition returns.
  if (!fade) {
    finished();
    return;
  }
  fade->FadeIn(kTransitionSeconds, FadeWidgetPanelTransition::kFadeColor, finished);
}

void ScreenManager::HideTransition() {
  HideTransition(kTransitionSeconds, [this] { TransitionHidden(); });
}

void ScreenManager::TransitionHidden() {
  showingScreenChangeTransition = false;
  screenChangeTransitionInProgress = false;
}

void ScreenManager::HideTransition(float transitionTime, const std::function<void()>& onFinished) {
  // Holds a copy of onFinished, because it may run long after the caller's reference has gone.
  auto hidden = [this, onFinished] {
    showingScreenChangeTransition = false;
    screenChangeTransitionInProgress = false;
    if (onFinished) onFinished();
  };
  FadeWidgetPanelTransition* fade = screenChangeTransition.TryGet();
  // A fade already running is left to finish. The retry goes through this method again, so it
  // waits once more if another fade has started by then.
  if (fade && fade->InProgress()) {
    StartRoutine(WhenFadeSettles([this, transitionTime, onFinished, hidden] {
      // A fade that went out meanwhile has done the hiding: fading out again would bring the
      // cover back for a moment.
      FadeWidgetPanelTransition* settled = screenChangeTransition.TryGet();
      if (settled && !settled->TransitionIsVisible()) {
        hidden();
        return;
      }
      HideTransition(transitionTime, onFinished);
    }));
    return;
  }
  // Blocks screen changes until the fade-out calls hidden.
  screenChangeTransitionInProgress = true;
  if (!fade) {
    hidden();
    return;
  }
  fade->FadeOut(transitionTime, hidden);
}

// The callback is taken by value so that the coroutine keeps its own copy while suspended. A
// missing fade counts as settled, which lets the waiting work go on.
engine::Routine ScreenManager::WhenFadeSettles(std::function<void()> then) {
  co_await engine::Until([this] {
    FadeWidgetPanelTransition* fade = screenChangeTransition.TryGet();
    return !fade || !fade->InProgress();
  });
  then();
}

void ScreenManager::ScreenChangedTransitionFinished() {
  screenChangeTransitionInProgress = false;
  // With a fade the swap happens behind the cover. The old screen goes off before the new one
  // comes on, so the two are not active together; on the first change there is no old one to
  // switch off.
  if (SceneObject* previous = previousScreen_.TryGet()) previous->SetActive(false);
  if (SceneObject* current = currentScreen_.TryGet()) current->SetActive(true);
  // Only logged: WaitForScreenReady treats a missing screen component as ready, so the change
  // still completes and further changes are not blocked.
  if (!currentScreenObjectComponent_)
    engine::log::Error(
        "ScreenManager Error: ScreenChangedTransitionFinished _curretScreenObjectComponent is "
        "null");
  StartRoutine(WaitForScreenReady());
}

engine::Routine ScreenManager::WaitForScreenReady() {
  co_await engine::Until([this] {
    ScreenObject* screen = currentScreen();
    return !screen || screen->readyToDisplay;
  });
  FadeWidgetPanelTransition* fade = screenChangeTransition.TryGet();
  // Goes by what is visible and not by how the change was asked for, so a fade raised earlier by a
  // separate ShowTransition is lowered here as well.
  if (fade && fade->TransitionIsVisible()) {
    // Set here because HideTransition may only queue itself behind a running fade; otherwise the
    // wait below could pass before the cover has gone.
    screenChangeTransitionInProgress = true;
    HideTransition(kTransitionSeconds, [this] { TransitionHidden(); });
  }
  co_await engine::Until([this] { return !screenChangeTransitionInProgress; });
  // Ends the change. Until this point ScreenChangeAllowed refuses new requests, even when the
  // cool-down has long run out while the screen was getting ready.
  screenChangeInProgress = false;
  co_await engine::NextFrame();
}

}  // namespace game
