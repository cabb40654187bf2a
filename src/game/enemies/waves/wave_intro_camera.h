#pragma once

// The short look at the first pirates of a wave: three seconds after they appear, a fixed camera
// turns to them while the HUD is hidden and the player's helicopter is paused; two seconds later
// the helicopter flies on, and half a second after that the player's camera and the HUD are back.
// Played by a wave on its own object, it is put right again whenever it is cut short: the
// helicopter is paused only from play and resumed only from that pause.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace game {

class FixPositionedFollowCameraRig;

class WaveIntroCamera {
 public:
  /// The sequence, for its wave to start; `lastFrame` waits one more frame at its end.
  engine::Routine Play(engine::Ref<FixPositionedFollowCameraRig> camera,
                       engine::Ref<engine::SceneObject> subject, bool lastFrame);
  /// Puts back what a sequence still holds: the helicopter, the player's camera and the HUD.
  void Restore();

 private:
  void ResumeVehicle();

  engine::Ref<FixPositionedFollowCameraRig> camera_;
  bool holding_ = false;  ///< The intro camera is on and the HUD hidden.
  bool vehiclePaused_ = false;
};

}  // namespace game
