#pragma once

// One loading slot on a cargo ship's deck: the place where one crate rests and where a pirate
// lifter hovers to take it. It knows its crate and its ship, and can bring a crate that a lifter
// let go of smoothly back onto the deck.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class CargoShip;

class CargoSlot : public engine::Component {
 public:
  bool isEmpty = true;
  engine::Ref<engine::SceneObject> cargoObject;  ///< The crate in the slot, or none.
  engine::Ref<engine::SceneObject> visual;       ///< Shown by the hold visuals while filled.
  engine::Ref<CargoShip> cargoShip;
  glm::vec3 cargoObjectPos{0};  ///< Where the crate rests, in the slot's own space.

  void Initialize();
  void FillSlot(engine::SceneObject* crate);
  /// Returns the crate and empties the slot.
  engine::SceneObject* FetchCargoObject();
  /// Brings the crate back onto the deck; it always moves smoothly, whatever `tween` says.
  void PlaceCargoObject(bool tween);

  static void Describe(engine::Type<CargoSlot>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine TweenCargoObjectIntoPosition();

  bool m_intitialized = false;
};

}  // namespace game
