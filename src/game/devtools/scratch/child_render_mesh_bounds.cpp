/*
 * Gathers the model renderers below the object once, then on each Update joins their world boxes
 * into one and draws them all as lines. The overlay pass projects the same renderers' boxes
 * through the main camera and fills the rectangle round them. Both paths share
 * `childMeshRenderers`, which is empty until the first Update.
 */
#include "game/devtools/scratch/child_render_mesh_bounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/devgui/dev_gui.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"

namespace game {
namespace {

constexpr float kLineSeconds = 0.2f;

// The bits of a corner's index choose its side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
// (binary 101) is therefore high x, low y, high z. The edge table in `DrawBox` depends on this
// order.
std::array<glm::vec3, 8> Corners(const engine::Bounds& box) {
  const glm::vec3 lo = box.center - box.extents;
  const glm::vec3 hi = box.center + box.extents;
  return {glm::vec3(lo.x, lo.y, lo.z), glm::vec3(hi.x, lo.y, lo.z), glm::vec3(lo.x, hi.y, lo.z),
          glm::vec3(hi.x, hi.y, lo.z), glm::vec3(lo.x, lo.y, hi.z), glm::vec3(hi.x, lo.y, hi.z),
          glm::vec3(lo.x, hi.y, hi.z), glm::vec3(hi.x, hi.y, hi.z)};
}

void DrawBox(const engine::Bounds& box, engine::Color color) {
  const auto c = Corners(box);
  // The two corners of an edge differ in one index bit: the first four edges run along x, the next
  // four along y, the last four along z.
  constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                 {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& edge : kEdges)
    engine::DebugLines::Line(c[edge[0]], c[edge[1]], color, kLineSeconds);
}

}  // namespace

void ChildRenderMeshBounds::Describe(engine::Type<ChildRenderMeshBounds>&) {}
REGISTER_COMPONENT(ChildRenderMeshBounds, engine::Component);

void ChildRenderMeshBounds::OnEnable() {
  pass_ = engine::DevGui::Get().AddPass(this, [this] { Draw(); });
}

void ChildRenderMeshBounds::OnDisable() {
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

void ChildRenderMeshBounds::Update() {
  // A flag rather than an empty list marks the search as done, so an object without such children
  // is not searched on every frame. Children added later are not picked up.
  if (!collected_) {
    for (engine::ModelRenderer* renderer :
         object().GetComponentsInChildren<engine::ModelRenderer>(true))
      if (&renderer->object() != &object()) childMeshRenderers.emplace_back(renderer);
    collected_ = true;
  }
  // Also keeps the division by the list's size below from being by zero.
  if (childMeshRenderers.empty()) return;
  glm::vec3 sum(0);
  for (const auto& ref : childMeshRenderers)
    if (const engine::ModelRenderer* renderer = ref.TryGet()) sum += renderer->object().position();
  // The box starts as a point amid the children, so that it does not take in the world's origin.
  // Two children at x = 2 and x = 6 start it at x = 4.
  worldSpaceBounds =
      engine::Bounds{sum / static_cast<float>(childMeshRenderers.size()), glm::vec3(0)};
  for (const auto& ref : childMeshRenderers) {
    const engine::ModelRenderer* renderer = ref.TryGet();
    if (!renderer || !renderer->object().active()) continue;
    const engine::Bounds box = renderer->worldBounds();
    worldSpaceBounds.Encapsulate(box);
    DrawBox(box, engine::Color::black);
  }
  DrawBox(worldSpaceBounds, engine::Color::magenta);
}

void ChildRenderMeshBounds::Draw() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Each starts at the opposite end of the 0..1 range, so the first clamped corner replaces both.
  glm::vec2 low(1), high(0);
  for (const auto& ref : childMeshRenderers)
    if (const engine::ModelRenderer* renderer = ref.TryGet())
      for (const glm::vec3& corner : Corners(renderer->worldBounds())) {
        // A corner beside the picture is moved to its edge: x = 1.3 counts as 1.
        const glm::vec2 p = glm::clamp(glm::vec2(camera->WorldToViewportPoint(corner)), 0.0f, 1.0f);
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
  viewSpaceBounds = engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  engine::DevGui& gui = engine::DevGui::Get();
  const engine::DevGuiStyle style;
  const glm::vec3 own = camera->WorldToViewportPoint(object().position());
  gui.Label(fmt::format("Transformviewspace Center: ({}, {}, {})", own.x, own.y, own.z), style);
  gui.Label(fmt::format("ViewSpace Center: ({}, {})", viewSpaceBounds.center().x,
                        viewSpaceBounds.center().y),
            style);
  // The viewport counts from the bottom left, the overlay from the top left.
  const glm::vec2 view = gui.viewSize();
  // Flipping y swaps the two ends: in a view 1080 high, low.y = 0.25 and high.y = 0.75 give a top
  // of 270 and a bottom of 810.
  gui.FillRect(engine::Rect::MinMaxRect(low.x * view.x, (1 - high.y) * view.y, high.x * view.x,
                                        (1 - low.y) * view.y),
               engine::Color{0, 1, 0, 0.35f});
}

}  // namespace game
