#pragma once

// A short intro shot of a level object through a fixed-position rig: three seconds after it is
// enabled, the view cuts to the object for two and a half seconds while the helicopter holds
// still and the HUD is hidden, and then returns to the player's camera. Switched off during
// the shot, it puts helicopter, HUD and cameras back as they were.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class FixPositionedFollowCameraRig;
class PlayerVehicle;

class EventCameraTrigger : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> lookAtEventObject;  ///< What the shot introduces.
  engine::Ref<FixPositionedFollowCameraRig> introCam;

  static void Describe(engine::Type<EventCameraTrigger>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine IntroCameraTimer(engine::Ref<engine::SceneObject> eventObject);
  void BeginShot(engine::SceneObject* eventObject);
  void ResumeVehicle();
  void EndShot();

  bool m_shotInProgress = false;
  engine::Ref<PlayerVehicle> m_pausedVehicle;  // paused by this shot, to be resumed
};

}  // namespace game
