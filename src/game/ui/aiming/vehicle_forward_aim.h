#pragma once

// The forward-aim marker: it sits over a point ahead of the helicopter that the aim stick pushes
// sideways and up or down, so the player sees where the guns point.

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class PlayerVehicle;

class VehicleForwardAim : public engine::Component {
 public:
  float radius = 40;                 ///< World units the aim point moves at full deflection.
  float forwardOffset = 400;         ///< World units of the forward point ahead of the helicopter.
  bool useInvertController = false;  ///< Follow the player's inverted vertical axis.

  /// The marker last enabled: the HUD's sight.
  static inline engine::Ref<VehicleForwardAim> current;

  bool initialized() const { return initialized_; }
  /// Where the marker rests with the stick centred, as a viewport point of the player's
  /// camera; none before it is bound, or with that point behind the camera.
  std::optional<glm::vec2> RestViewportPoint() const;
  /// The helicopter is in the player's hands, so that the aim means something.
  bool underPlayerControl() const;
  void Initialize();
  /// The point the guns aim at now.
  glm::vec3 AimPoint() const;
  /// The point they aim at with the stick centred.
  glm::vec3 RestPoint() const;
  void WorldSpacePositioning();
  void LocalWidgetPositioning();
  static glm::vec3 CalculateLineOfSightIntersection(glm::vec3 planeNormal, glm::vec3 planeOrigin,
                                                    glm::vec3 lineVector, glm::vec3 lineOrigin);

  static void Describe(engine::Type<VehicleForwardAim>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Ref<PlayerVehicle> playerVehicle_;
  engine::Ref<engine::Camera> camera_;
  int inverseControllerOption_ = 1;
  bool initialized_ = false;
};

}  // namespace game
