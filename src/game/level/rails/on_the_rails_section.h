#pragma once

// A scripted flight: the helicopter follows an authored path and the camera another, out of
// the player's hands. At the end the follow camera takes the shot back with a blended push
// along the path, and control returns to the player. In proxy mode the paths move objects
// under `proxyTransform`, whose poses are copied onto the helicopter and the camera. A section
// starts only under the player's control and runs once per level.
//
// | operation (by name)    | effect                                       |
// |------------------------|----------------------------------------------|
// | RequestOnTHeRailHookUp | starts the section when it may start         |
// | EnableOnTheRails       | lets the section start                       |
// | Stop                   | ends the section at once                     |

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class PathAnimator;
class RigidBody;
}  // namespace engine

namespace game {

class PlayerVehicle;

class OnTheRailsSection : public engine::Component {
 public:
  enum class PathThatDeterminesFinish { PlayerPath = 0, CameraPath = 1, Both = 2 };

  static inline bool debug = true;  ///< Log the start of every section.

  bool enableRails = false;
  bool inProgress = false;
  bool onTheRailsFinished = false;
  bool useProxyAnim = false;
  bool trigggerOnEnable = false;  ///< Ask to start as soon as the section is enabled.
  bool showTransition = false;    ///< Start behind the camera-change transition.
  bool freezePlayerOnFinish = false;
  bool controlPlaybackForCameraPath = true;
  bool controlPlaybackForVehiclePath = true;
  PathThatDeterminesFinish finishedBaseOnPath = PathThatDeterminesFinish::PlayerPath;
  float vehiclePathFinishThreshold = 0.95f;  ///< Share of the path that counts as its end.
  engine::Ref<engine::PathAnimator> vehiclePathAnimator;
  float cameraPathFinishThreshold = 0.95f;
  float cameraMovementBlendDuration = 1;  ///< Seconds of the camera hand-over blend.
  engine::Ref<engine::PathAnimator> cameraPathAnimator;
  engine::Ref<PlayerVehicle> _currentPlayerVehicle;
  engine::Ref<engine::RigidBody> _playerRigidBody;
  bool playerVehiclePathFinished = false;           ///< Never cleared.
  bool cameraPathFinished = false;                  ///< Never cleared.
  engine::Ref<engine::SceneObject> proxyTransform;  ///< Empty: this object.

  void RequestOnTHeRailHookUp();
  void PrepareToStartOnTheRailsSection();
  void StartTheSection();
  void CheckIfOnTheRailsIsFinished();
  void OnTheRailsFinished();
  void OnVehiclePathFinished();
  void OnCameraPathFinished();
  void EnableOnTheRails() { enableRails = true; }
  void Stop() { OnTheRailsFinished(); }

  static void Describe(engine::Type<OnTheRailsSection>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// Switched on, allowed, not running, and the player flies.
  bool MayStart() const;
  glm::vec3 MappedPosition(const engine::SceneObject& source) const;
  glm::quat MappedRotation(const engine::SceneObject& source) const;
};
ENUM_NAMES(OnTheRailsSection::PathThatDeterminesFinish, PlayerPath, CameraPath, Both);

}  // namespace game
