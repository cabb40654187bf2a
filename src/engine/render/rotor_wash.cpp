/*
 * Turns a rotor's position into four numbers for its ring on the sea, weakening linearly with
 * height; the component is in the render registry only while it is enabled.
 */
#include "engine/render/rotor_wash.h"

#include <algorithm>

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {

void RotorWash::Describe(Type<RotorWash>& type) {
  type.Field("radius", &RotorWash::radius, "units, with the rotor at the sea")
      .Field("maxHeight", &RotorWash::maxHeight, "units above the sea where it fades out")
      .Field("strength", &RotorWash::strength, "0..1 at the sea");
}
REGISTER_COMPONENT(RotorWash, Component);

void RotorWash::OnEnable() { RenderRegistry::Add(this); }
void RotorWash::OnDisable() { RenderRegistry::Remove(this); }

glm::vec4 RotorWash::Shape() const {
  const glm::vec3 at = object().position();
  const float height = std::max(at.y, 0.0f);
  // Leaving here also keeps a `maxHeight` of 0 out of the division below.
  if (maxHeight <= 0 || height >= maxHeight) return {at.x, at.z, 0, radius};
  // With `maxHeight` 70 and the rotor at 35, `low` is 0.5: half the strength, and 1.2 times the
  // radius.
  const float low = 1 - height / maxHeight;
  // The ring spreads wider as the rotor climbs, while it weakens.
  return {at.x, at.z, std::clamp(strength, 0.0f, 1.0f) * low, radius * (1.4f - 0.4f * low)};
}

}  // namespace engine
