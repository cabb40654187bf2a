#pragma once

// Keeps the helicopter inside the level's playable area, whose four sides it takes from the
// loaded level at each physics step.
// Within `turnBackDistance` of a side the heading is bent, as the height band bends it near the
// sea or the ceiling: in the inner half of the band the helicopter may close on the side ever
// more slowly, at its middle only run along it, and in the outer half it is turned back in.
// Whatever else moves it (sideways thrust, flying backwards, a push), a force on its rigid body
// holds it: within `holdDistance` of a side a push inwards grows to `holdAcceleration` at the
// side, and outward motion is braked so that it ends before the side. A helicopter found outside
// is brought back in the same way. Between levels no area is set and nothing is kept.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerVehicle;

class PlayableAreaBoundary : public engine::Component {
 public:
  bool hasArea = false;
  glm::vec2 areaMin{0};  ///< The area's least x and z, units.
  glm::vec2 areaMax{0};  ///< The area's greatest x and z, units.
  /// Width of the band inside each side in which the heading is turned, units; 0 turns none.
  float turnBackDistance = 0;
  /// Width of the strip inside each side in which the helicopter is pushed back in, units.
  float holdDistance = 100;
  /// The push at the side itself, units/s²; above the strongest sideways thrust, so that none
  /// carries the helicopter out.
  float holdAcceleration = 300;

  void SetArea(glm::vec2 min, glm::vec2 max, float turnBack);
  void ClearArea();

  /// The heading bent away from the sides at `origin`; true when it was changed. `constrained`
  /// always receives a direction (the given one when nothing changed).
  bool TestDirection(glm::vec3 origin, glm::vec3 direction, glm::vec3& constrained) const;

  static void Describe(engine::Type<PlayableAreaBoundary>& type);

 protected:
  void OnCreate() override;
  void PhysicsStep() override;

 private:
  void TakeTheLevelsArea();
  /// Inwards, units/s², at `depth` inside a side while closing on it at `outwardSpeed`.
  float HoldingAcceleration(float depth, float outwardSpeed) const;

  engine::Ref<PlayerVehicle> _vehicle;
  engine::Ref<engine::RigidBody> _body;
};

}  // namespace game
