#pragma once

// The TV remote as an aiming stick: turning the remote away from where it pointed moves the
// stick, a full deflection at `maxDeviationDegrees`. Calibrating glides the stick back to the
// middle and takes the remote's present attitude as the new centre.

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/routine.h"
#include "game/player/controls/ql_dual_axis_input_device.h"

namespace game {

class AppleTVRemoteAbsoluteAttitudeAim : public QLDualAxisInputDevice {
 public:
  enum class Mode { TwoComponent = 0, BlendTwist = 1, ProjectAllAxis = 2 };

  bool calibrateWithSubmit = false;  ///< The submit button starts a calibration.
  float maxDeviationDegrees = 30;    ///< Turn that counts as a full deflection.
  float maxDelta = 0.1f;             ///< Longest step of the stick a frame.
  float calibrationDuration = 0.5f;  ///< Seconds the glide back to the middle takes.
  Mode mode = Mode::TwoComponent;
  glm::vec3 m_currentInput{0};
  glm::vec3 m_prevAttitude{0};  ///< Euler degrees at the last frame.
  glm::vec3 m_previousDeltaInput{0};
  bool calibrationInProgress = false;

  void Initialize() override;
  void ResetInputDevice() override;
  void Calibrate() override;
  /// One frame with the remote at this attitude (Euler degrees).
  void Track(glm::vec3 attitude, bool submitPressed);

  static void Describe(engine::Type<AppleTVRemoteAbsoluteAttitudeAim>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void WriteOutput();
  engine::Routine Calibration();
};

ENUM_NAMES(AppleTVRemoteAbsoluteAttitudeAim::Mode, TwoComponent, BlendTwist, ProjectAllAxis);

}  // namespace game
