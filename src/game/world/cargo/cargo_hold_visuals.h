#pragma once

// Shows how full a cargo ship is with decorative cargo in its hold: either one visual per
// loading slot, shown while the slot holds a crate, or a row of cargo that empties from the
// back as the cargo level falls. Cargo is switched off, or faded out.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class CargoShip;
class CargoSlot;

enum class CargoHoldVisualsMode { FrontToBack = 0, SlotWise = 1 };
ENUM_NAMES(CargoHoldVisualsMode, FrontToBack, SlotWise);

enum class CargoHoldVisualsQuality { Fade = 0, Disable = 1 };
ENUM_NAMES(CargoHoldVisualsQuality, Fade, Disable);

class CargoHoldVisuals : public engine::Component {
 public:
  using Mode = CargoHoldVisualsMode;
  using Quality = CargoHoldVisualsQuality;

  Mode mode = Mode::FrontToBack;
  Quality quality = Quality::Fade;
  float fadeDuration = 0;  ///< Seconds.
  float cargoLevel = 0;    ///< Percent; the ship's, copied each frame, when a ship is set.
  /// Decorative cargo in the hold, front first.
  std::vector<engine::Ref<engine::SceneObject>> cargoObjects;
  engine::Ref<CargoShip> cargoShip;  ///< Must be assigned.
  std::vector<engine::Ref<CargoSlot>> cargoSlots;

  static void Describe(engine::Type<CargoHoldVisuals>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void SetCargoVisibilty(engine::SceneObject& cargo, bool visible);

  float _visualisedCargoLevel = 100;
  float m_percentagePerCargoUnit = 0;
};

}  // namespace game
