/*
 * Works as a small state machine whose state is derived anew every frame. StartService starts a
 * chain of routines that ends by setting m_initialized; until then Update only keeps the state at
 * NotInitialized and tracks the pause input. From then on Update derives the state from the
 * cool-down, the vehicle and the screen manager, turns a fresh press into a request to the level
 * manager, and starts the wait for a lost device. The cool-down rests on a single stamp,
 * m_timeWhenLastPressed, which every path that wants one simply renews.
 */
#include "game/level/pause/pause_controller.h"

#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_event_system.h"
#include "game/core/systems/game_systems.h"
#include "game/level/flow/current_player.h"
#include "game/level/flow/in_game_screen.h"
#include "game/level/flow/level_manager.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/player_script.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/ui/gui_element_factory.h"
#include "game/ui/gui_system.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {

// Checks the instance first, since the registry's references outlive the level and could still
// lead to the manager of one that is unloading.
LevelManager* LiveLevelManager() {
  return LevelSystems::instance ? LevelSystems::LevelManager() : nullptr;
}

// With no control manager or no scheme selected this is true, so that a missing choice is not
// taken for a lost device.
bool SelectedSchemeAvailable() {
  ControlManager* controls = ControlManager::instance.TryGet();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  return !scheme || scheme->available();
}

}  // namespace

void PauseController::Describe(engine::Type<PauseController>& type) {
  type.Field("acceptInputDealyAfterEnteringIngame",
             &PauseController::acceptInputDealyAfterEnteringIngame,
             "real seconds of cool-down after play begins and after each request")
      .Field("timeBeforePauseOnLostControllerConection",
             &PauseController::timeBeforePauseOnLostControllerConection,
             "seconds a lost device is waited for before the level pauses")
      .Field("controllerDisconnectedPrefab", &PauseController::controllerDisconnectedPrefab,
             "the widget shown while the device is lost")
      .Operation("StartService", &PauseController::StartService)
      .Operation("StartCoolDown", &PauseController::StartCoolDown);
}
REGISTER_COMPONENT(PauseController, engine::Component);

void PauseController::OnCreate() { instance = this; }

void PauseController::OnDisable() {
  StopAllRoutines();
  // A lost-device wait ends with its routine: its widget goes back to the pool, or it would
  // stay on screen after the level is gone.
  m_waitingForController = false;
  if (_instantiatedObject) HideWidget();
  // The comparison keeps a controller that is going away from clearing the reference to another
  // one that has taken its place.
  if (instance.TryGet() == this) instance = {};
}

void PauseController::OnDestroy() {
  if (instance.TryGet() == this) instance = {};
}

void PauseController::StartService() {
  m_timeWhenLastPressed = engine::Time::realTime();
  StartRoutine(CR_Initialize());
}

// Reads the state that the last Update left. A cool-down stamped later in the same frame shows
// here only after the next Update.
bool PauseController::AllowPause() {
  PauseController* controller = instance.TryGet();
  return controller && controller->m_initialized && controller->state == State::AllowingPause;
}

bool PauseController::CoolDownInProgress() const {
  // With the default of 2 seconds, a stamp at 100.0 refuses pausing up to, but not including,
  // 102.0.
  return engine::Time::realTime() < m_timeWhenLastPressed + acceptInputDealyAfterEnteringIngame;
}

void PauseController::StartCoolDown() { m_timeWhenLastPressed = engine::Time::realTime(); }

bool PauseController::DidTheStateChange() const {
  if (state == m_previousState) return false;
  engine::log::Info("PreviousState: {} New State: {}", engine::EnumName(m_previousState),
                    engine::EnumName(state));
  return true;
}

void PauseController::CallPauseOnLevelManager() {
  m_timeWhenLastPressed = engine::Time::realTime();
  if (LevelManager* manager = LiveLevelManager()) manager->PauseLevel();
}

void PauseController::CallResumeOnLevelManager() {
  m_timeWhenLastPressed = engine::Time::realTime();
  if (LevelManager* manager = LiveLevelManager()) manager->ResumeLevel();
}

// On either early return _instantiatedObject stays empty. The lost-device wait then goes on
// without a widget and still pauses the level when its time is up.
void PauseController::ShowWidget() {
  if (!controllerDisconnectedPrefab) {
    engine::log::Error("DisplayWidgetState, no widget prefab set{}", object().name());
    return;
  }
  GUIElementFactory* factory = GUISystem::GUIElementFactory();
  if (!factory) return;
  _instantiatedObject = factory->CreatePooled(*controllerDisconnectedPrefab);
  _instantiatedPrefab = bool(_instantiatedObject);
}

void PauseController::HideWidget() {
  engine::SceneObject* widget = _instantiatedObject.TryGet();
  // Cleared before the widget goes back to the pool, so that a second call finds nothing and
  // cannot return the same widget twice.
  _instantiatedObject = {};
  _instantiatedPrefab = false;
  if (!widget) return;
  if (GUIElementFactory* factory = GUISystem::GUIElementFactory()) factory->DestroyPooled(widget);
}

bool PauseController::VehicleUnderPlayerControl() const {
  const PlayerVehicle* vehicle = currentVehicle.TryGet();
  return vehicle && vehicle->vehicleState == VehicleState::InGame &&
         vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

bool PauseController::PausingShouldBeAllowed() const {
  if (!m_initialized || CoolDownInProgress() || !VehicleUnderPlayerControl()) return false;
  const ScreenManager* screens = LevelScreenManager();
  // A screen change blocks pausing only while both flags are set; without a screen manager nothing
  // is blocked here.
  return !(screens && screens->screenChangeInProgress && screens->screenChangeTransitionInProgress);
}

void PauseController::Update() {
  // Must be saved before the state is derived again, or DidTheStateChange would compare the new
  // state with itself. The result of that call is not used below; it is made for its log entry.
  m_previousState = state;
  if (!m_initialized)
    state = State::NotInitialized;
  else if (PausingShouldBeAllowed())
    state = State::AllowingPause;
  else if (CoolDownInProgress())
    state = State::CoolDown;
  else
    state = State::AllowingResume;
  DidTheStateChange();

  ControlManager* controls = ControlManager::instance.TryGet();
  const bool pauseDown = controls && controls->IsPausePressed();
  // The edge is worked out before the m_initialized check and in every state. A button already
  // held when the service becomes ready, or pressed during a cool-down, therefore does nothing
  // until it is released and pressed again.
  const bool pausePressed = pauseDown && !pauseInputWasDown_;
  pauseInputWasDown_ = pauseDown;
  if (!m_initialized) return;

  LevelManager* manager = LiveLevelManager();
  // On the pause menu the menus' cancel (the pad's B as well as Escape) is the way back to the
  // flight; the level manager still refuses it on a sub-page or when a question took the press.
  const bool paused = manager && manager->levelState == LevelState::Paused;
  const bool cancelPressed = paused && engine::Input::Exists() && engine::UiEventSystem::Exists() &&
                             engine::UiEventSystem::Get().CancelDownThisTick();
  // Both states accept a press; CoolDown is the one that ignores it. Whether it becomes a pause or
  // a resume depends on the manager's level state, not on the state here. Without a manager the
  // resume branch runs and merely stamps the cool-down.
  if ((state == State::AllowingResume || state == State::AllowingPause) &&
      (pausePressed || cancelPressed)) {
    if (manager && manager->levelState != LevelState::Paused)
      CallPauseOnLevelManager();
    else
      CallResumeOnLevelManager();
  }
  // The m_waitingForController test keeps a second wait, with a second widget, from starting while
  // one is running.
  if (!m_waitingForController && VehicleUnderPlayerControl() && !SelectedSchemeAvailable())
    StartRoutine(CR_WaitingForControllerToReconnect());
}

void PauseController::OnFocusChanged(bool focused) {
  if (focused) return;
  LevelManager* manager = LiveLevelManager();
  // Losing focus in a level that is already paused leaves the stamp alone, so it does not hold
  // back the press that resumes.
  if (manager && manager->levelState == LevelState::Ingame)
    m_timeWhenLastPressed = engine::Time::realTime();
}

engine::Routine PauseController::CR_Initialize() {
  co_await engine::Until([] { return GameSystems::isReady && LevelSystems::isReady; });
  StartRoutine(CR_ContinueInitializationWhenIngame());
}

// Each wait builds on the one before: the registry, then a level in play, then the vehicle taken
// from the player, then its in-game state and player control. The vehicle is tested again in each
// condition because the reference can go empty while the routine is suspended.
engine::Routine PauseController::CR_ContinueInitializationWhenIngame() {
  co_await engine::Until([] { return bool(LevelSystems::instance); });
  co_await engine::Until([] {
    LevelManager* manager = LiveLevelManager();
    return manager && manager->levelState == LevelState::Ingame;
  });
  currentVehicle = PlayerScript::CurrentPlayerVehicle();
  co_await engine::Until(
      [this] { return currentVehicle && currentVehicle->vehicleState == VehicleState::InGame; });
  co_await engine::Until([this] {
    return currentVehicle &&
           currentVehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
  });
  // Waits in real time, as the cool-down is measured, and before m_initialized is set, so no press
  // is acted on during this span.
  co_await engine::RealSeconds(acceptInputDealyAfterEnteringIngame);
  m_initialized = true;
}

// Ends in one of two ways: the device comes back and the widget is hidden, or the time runs out
// and the level is paused. The frame times are added up before the test, and the limit must be
// exceeded. With a limit of 1 and frames of 0.25 seconds, the fourth pass reaches 1.0 and waits
// on; the fifth, at 1.25, pauses.
engine::Routine PauseController::CR_WaitingForControllerToReconnect() {
  float elapsed = 0;
  m_waitingForController = true;
  ShowWidget();
  while (!SelectedSchemeAvailable()) {
    elapsed += engine::Time::frameTime();
    if (elapsed > timeBeforePauseOnLostControllerConection) {
      HideWidget();
      // Goes to the manager directly, so unlike CallPauseOnLevelManager it does not renew the
      // cool-down stamp.
      if (LevelManager* manager = LiveLevelManager()) manager->PauseLevel();
      break;
    }
    co_await engine::NextFrame();
  }
  m_waitingForController = false;
  // After a time-out the reference is already empty and this is skipped; it serves the case where
  // the device came back.
  if (_instantiatedObject) HideWidget();
}

}  // namespace game
