/*
 * Keeps enabled seas in the render registry and offers the one at the front of its list as the sea
 * to use.
 */
#include "engine/render/sea_surface.h"

#include "engine/render/material.h"
#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {

// Each sea makes its own material, so a property set on one does not reach another.
SeaSurface::SeaSurface() : material(std::make_shared<Material>("Sea", "Sea")) {}

void SeaSurface::Describe(Type<SeaSurface>& type) {
  type.Field("deepColor", &SeaSurface::deepColor)
      .Field("shallowColor", &SeaSurface::shallowColor)
      .Field("additiveColor", &SeaSurface::additiveColor)
      .Field("swell", &SeaSurface::swell, "units")
      .Field("chop", &SeaSurface::chop, "0..2");
}
REGISTER_COMPONENT(SeaSurface, Component);

void SeaSurface::OnEnable() { RenderRegistry::Add(this); }
void SeaSurface::OnDisable() { RenderRegistry::Remove(this); }

SeaSurface* SeaSurface::first() {
  auto& all = RenderRegistry::List<SeaSurface>();
  // Null while no sea is enabled, so callers must check.
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
