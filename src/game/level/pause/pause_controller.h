#pragma once

// The level's pause service. Once play has begun and the player flies the helicopter, it turns
// the selected control scheme's pause input into pause and resume requests to the level
// manager, keeps a cool-down after each request and after the game comes back from the
// background, says whether pausing is allowed right now, and pauses by itself when the
// scheme's device has been lost for longer than a grace time, showing a widget meanwhile.
//
// | operation (by name) | effect                                                         |
// |---------------------|----------------------------------------------------------------|
// | StartService        | stamps a cool-down and waits for the player to take control    |
// | StartCoolDown       | stamps a cool-down                                             |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class PlayerVehicle;

class PauseController : public engine::Component {
 public:
  enum class State { NotInitialized = 0, AllowingResume = 1, AllowingPause = 2, CoolDown = 3 };

  State state = State::NotInitialized;  ///< Recomputed every frame.
  /// Real seconds after play begins, and after every request, during which pausing is refused.
  float acceptInputDealyAfterEnteringIngame = 2;
  /// Real seconds that the control scheme's device may be lost before the level pauses.
  float timeBeforePauseOnLostControllerConection = 1;
  engine::Ref<engine::SceneObject> controllerDisconnectedPrefab;  ///< A GUI element template.
  bool m_waitingForController = false;
  engine::Ref<PlayerVehicle> currentVehicle;  ///< Taken when play starts.
  engine::Ref<engine::SceneObject> _instantiatedObject;
  bool _instantiatedPrefab = false;
  bool m_initialized = false;
  State m_previousState = State::NotInitialized;
  double m_timeWhenLastPressed = 0;  ///< Real time of the last request or cool-down stamp.

  static inline engine::Ref<PauseController> instance;

  void StartService();
  /// False without a controller; else whether the service runs and allows pausing now.
  static bool AllowPause();
  bool CoolDownInProgress() const;
  void StartCoolDown();
  void RegisterInputOrStateChangeTime() { StartCoolDown(); }
  /// Whether this frame's state differs from the last one's; a change is logged.
  bool DidTheStateChange() const;
  void CallPauseOnLevelManager();
  void CallResumeOnLevelManager();
  void ShowWidget();
  void HideWidget();

  static void Describe(engine::Type<PauseController>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnFocusChanged(bool focused) override;

 private:
  bool PausingShouldBeAllowed() const;
  bool VehicleUnderPlayerControl() const;
  engine::Routine CR_Initialize();
  engine::Routine CR_ContinueInitializationWhenIngame();
  engine::Routine CR_WaitingForControllerToReconnect();

  bool pauseInputWasDown_ = false;  // the input acts when it goes down, not while it is held
};
ENUM_NAMES(PauseController::State, NotInitialized, AllowingResume, AllowingPause, CoolDown);

}  // namespace game
