#pragma once

// The base of every flight controller: a component on the player vehicle that turns the
// player's input into the helicopter's motion. The vehicle keeps exactly one controller, the
// current one, enabled while the player flies; enabling and disabling is how control is given
// and taken. The base holds what others read from whichever controller is current: the
// forward-speed input, the aim amounts and the velocity of the last physics step.

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/player/flight/vehicle_controller_properties.h"

namespace game {

class QLDualAxisInputDevice;

class QLVehicleController : public engine::Component {
 public:
  /// Forward-speed input, normally 0..1; read by the engine sound and the camera.
  float inputVelocity = 0;
  bool initialized = false;
  float pitchInputAmount = 0;
  float yawInputAmount = 0;
  VehicleControllerProperties properties;
  /// Take the player's inversion preference when setting up.
  bool useInvertController = false;
  /// +1 normal, -1 inverted vertical aim; one value for all controllers.
  static inline int userInverseControllerOption = 1;
  /// The body's velocity at the last physics step; the crash-angle test reads it.
  glm::vec3 velocityPreviousFrame{0};
  engine::Ref<QLDualAxisInputDevice> _currentInputDevice;

  const std::string& name() const { return properties.name; }
  void SetName(std::string name) { properties.name = std::move(name); }
  float inputSensivity() const { return properties.inputSensivity; }
  void SetInputSensivity(float value) { properties.inputSensivity = value; }
  glm::vec2 inputSensitivyRatio() const { return properties.inputSensitivyRatio; }

  virtual void ResetController() {}
  virtual void MuteInput() {}
  virtual void UnMuteInput() {}

  static void Describe(engine::Type<QLVehicleController>& type);
};

/// A second, undriven controller record holder; content may still place it.
class VehicleController : public engine::Component {
 public:
  VehicleControllerProperties properties;

  static void Describe(engine::Type<VehicleController>& type);
};

}  // namespace game
