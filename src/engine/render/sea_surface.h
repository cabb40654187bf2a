#pragma once

// The sea at y = 0: one large grid that follows the camera in whole steps, with long swells that
// move it and short waves at two or three scales that shade it. Deep colour looking down, the sky
// at grazing angles, the sun's glittering path and foam on the crests. One is drawn: the first
// enabled.

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

class SeaSurface : public Component {
 public:
  Color deepColor{0.043f, 0.227f, 0.325f, 1};  ///< #0B3A53
  Color shallowColor{0.25f, 0.60f, 0.66f, 1};  ///< Towards #7FE0E0 on the swell's faces.
  Color additiveColor{0, 0, 0, 1};             ///< Added over everything (a flash).
  float swell = 1.2f;                          ///< Height of the long waves, units.
  float chop = 1;                              ///< Strength of the short waves, 0..2.

  /// For code that steers the sea by property: "_AdditiveColor" (a flash over the water) wins
  /// over the field when set.
  std::shared_ptr<Material> material;

  SeaSurface();
  static void Describe(Type<SeaSurface>& type);
  static SeaSurface* first();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
