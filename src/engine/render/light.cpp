/*
 * Enabled lights join RenderRegistry's list and leave it when disabled; the sun is whichever light
 * stands first in that list at the moment of the call.
 */
#include "engine/render/light.h"

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color).Field("intensity", &Light::intensity, "times the colour");
}
REGISTER_COMPONENT(Light, Component);

void Light::OnEnable() { RenderRegistry::Add(this); }
void Light::OnDisable() { RenderRegistry::Remove(this); }

Light* Light::sun() {
  auto& lights = RenderRegistry::List<Light>();
  return lights.empty() ? nullptr : lights.front();
}

// Light travels along forward, so its source lies the opposite way.
glm::vec3 Light::towardsSun() const { return -object().forward(); }

}  // namespace engine
