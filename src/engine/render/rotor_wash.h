#pragma once

// The downdraught of a rotor on the sea below it: rings of ripples running outwards and a ring of
// white spray, strongest when the rotor is low and gone above `maxHeight`. The sea draws the
// washes of the nearest few rotors; this component only says where each one is.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class RotorWash : public Component {
 public:
  float radius = 45;     ///< Units; the spray ring's size with the rotor at the sea.
  float maxHeight = 70;  ///< Units above the sea where the wash fades out.
  float strength = 1;    ///< 0..1 at the sea.

  /// x, z of the centre, the strength now (0..1) and the ring's radius; strength 0 when too high.
  glm::vec4 Shape() const;

  static void Describe(Type<RotorWash>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
