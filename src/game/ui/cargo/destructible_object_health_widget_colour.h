#pragma once

// Colours widgets by the health of a destructible object: a ship's hull goes from its healthy
// colour through a warning colour to a critical one.

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

class DestructibleObject;

class DestructibleObjectHealthWidgetColour : public engine::Component {
 public:
  engine::Ref<DestructibleObject> destructibleObject;
  float MediumDamageThreshold = 60;    ///< Percent of health.
  float CriticalDamageThreshold = 25;  ///< Percent of health.
  engine::Color NoDamageColour{0.96f, 0.97f, 0.98f, 1};
  engine::Color MediumDamageColour{1, 0.76f, 0.2f, 1};
  engine::Color CriticalDamageColour{0.76f, 0.15f, 0.18f, 1};
  std::vector<engine::Ref<engine::Widget>> widgets;  ///< Coloured together.

  /// The colour for a health in percent.
  engine::Color ColourFor(float healthPercent) const;
  void UpdateColour();

  static void Describe(engine::Type<DestructibleObjectHealthWidgetColour>& type);

 protected:
  void Update() override;

 private:
  float previousHealth_ = 0;
  float currentHealth_ = 0;
};

}  // namespace game
