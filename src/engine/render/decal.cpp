/*
 * Lists the decal in the render registry while it is enabled, and turns it into world-space
 * triangles on request.
 */
#include "engine/render/decal.h"

#include "engine/render/render_registry.h"
#include "engine/scene/field_codecs.h"

namespace engine {
namespace {
constexpr float kLift = 0.05f;  // units above the surface, so that it never fights with it
}

void Decal::Describe(Type<Decal>& type) {
  type.Field("texture", &Decal::texture, "content/textures/<path>.png")
      .Field("color", &Decal::color)
      .Field("size", &Decal::size, "units along x and z");
}
REGISTER_COMPONENT(Decal, Component);

void Decal::OnEnable() { RenderRegistry::Add(this); }
void Decal::OnDisable() { RenderRegistry::Remove(this); }

void Decal::AppendGeometry(std::vector<WorldVertex>& out) const {
  const glm::vec4 tint(color.r, color.g, color.b, color.a);
  auto corner = [&](float x, float z, glm::vec2 uv) {
    // Corners come as -1 or 1, so the half makes size the full extent: size.x of 4 runs from -2 to
    // 2. size.y is measured along z.
    const glm::vec3 local(x * size.x * 0.5f, kLift, z * size.y * 0.5f);
    return WorldVertex{object().TransformPoint(local), tint, uv};
  };
  const WorldVertex v0 = corner(-1, -1, {0, 1});
  const WorldVertex v1 = corner(1, -1, {1, 1});
  const WorldVertex v2 = corner(1, 1, {1, 0});
  const WorldVertex v3 = corner(-1, 1, {0, 0});
  // Two unindexed triangles share the v0-v2 diagonal; appending keeps the vertices already in the
  // list.
  out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
}

}  // namespace engine
