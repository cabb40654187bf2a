#include "engine/widgets/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;
// How far back a quad may move to join an earlier quad of its image; bounds the cost.
constexpr int kBatchLookBack = 96;

std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}

struct WalkState {
  float alpha = 1;
  Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
  bool interactable = true;
  int panelDepth = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
  const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Walk(const UIRoot& root, SceneObject& object, WalkState state, int& sequence,
          std::vector<UiCanvas::Entry>& out, bool visibleOnly) {
  if (!object.active()) return;
  state.alpha = UiCanvas::WithPanels(object, state.alpha);
  for (Component* component : object.components()) {
    if (auto* panel = CastComponent<UIPanel>(component); panel && panel->isActiveAndEnabled()) {
      state.panelDepth = panel->depth;
      state.interactable = state.interactable && panel->interactable;
      if (panel->clipping) {
        const Rect local = panel->clipRect();
        const glm::vec2 a = UiCanvas::ToView(root, object, {local.xMin(), local.yMin(), 0});
        const glm::vec2 b = UiCanvas::ToView(root, object, {local.xMax(), local.yMax(), 0});
        state.clip =
            Intersect(state.clip, Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y),
                                                   std::max(a.x, b.x), std::max(a.y, b.y)));
      }
    }
  }
  float below = state.alpha;
  for (Component* component : object.components()) {
    auto* widget = CastComponent<Widget>(component);
    if (!widget) continue;
    below *= widget->color.a;
    if (!widget->isActiveAndEnabled()) continue;
    const float alpha = std::clamp(state.alpha * widget->color.a, 0.0f, 1.0f);
    if (visibleOnly && !(alpha > 0.0f)) continue;
    out.push_back(UiCanvas::Entry{widget, &root, alpha, state.clip, state.interactable, root.depth,
                                  state.panelDepth, sequence++});
  }
  state.alpha = below;
  for (SceneObject* child : object.children())
    Walk(root, *child, state, sequence, out, visibleOnly);
}

bool Overlaps(const UiQuad& a, const UiQuad& b) {
  auto bounds = [](const UiQuad& q) {
    if (q.angle == 0.0f) return q.rect;
    const float reach = std::max(q.rect.width, q.rect.height);
    const glm::vec2 c = q.rect.center();
    return Rect{c.x - reach, c.y - reach, 2 * reach, 2 * reach};
  };
  return bounds(a).Overlaps(bounds(b));
}

// Appends a quad, moving it back to join the last quad of its image when nothing it would jump
// over overlaps it, so that the order of what overlaps stays as drawn.
void AppendBatched(std::vector<UiQuad>& quads, const UiQuad& quad) {
  const int end = static_cast<int>(quads.size());
  const int stop = std::max(0, end - kBatchLookBack);
  for (int i = end - 1; i >= stop; --i) {
    if (quads[i].image == quad.image) {
      if (i != end - 1)
        quads.insert(quads.begin() + i + 1, quad);
      else
        quads.push_back(quad);
      return;
    }
    if (Overlaps(quads[i], quad)) break;
  }
  quads.push_back(quad);
}

}  // namespace

float UiCanvas::WithPanels(const SceneObject& object, float incoming) {
  for (Component* component : object.components())
    if (const auto* panel = CastComponent<const UIPanel>(component); panel && panel->enabled())
      incoming *= panel->alpha;
  return incoming;
}

float UiCanvas::AlphaForChildren(const SceneObject& object) {
  float alpha = WithPanels(object, object.parent() ? AlphaForChildren(*object.parent()) : 1.0f);
  for (Component* component : object.components())
    if (const auto* widget = CastComponent<const Widget>(component)) alpha *= widget->color.a;
  return alpha;
}

void UiCanvas::AddRoot(UIRoot& root) {
  auto& roots = Roots();
  if (std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.push_back(&root);
}

void UiCanvas::RemoveRoot(UIRoot& root) { std::erase(Roots(), &root); }

const std::vector<UIRoot*>& UiCanvas::roots() { return Roots(); }

glm::vec2 UiCanvas::ToView(const UIRoot& root, const SceneObject& object, glm::vec3 local) {
  const glm::vec3 world = object.TransformPoint(local);
  const glm::vec3 inRoot = root.object().InverseTransformPoint(world);
  return root.UiToView({inRoot.x, inRoot.y});
}

glm::vec2 UiCanvas::FromView(const UIRoot& root, const SceneObject& object, glm::vec2 pixels) {
  const glm::vec2 units = root.ViewToUi(pixels);
  const glm::vec3 world = root.object().TransformPoint({units.x, units.y, 0});
  const glm::vec3 local = object.InverseTransformPoint(world);
  return {local.x, local.y};
}

SceneObject& UiCanvas::AddChild(SceneObject& parent, const SceneObject* original) {
  World& world = World::Get();
  SceneObject& child =
      original ? world.Instantiate(*original, &parent) : world.CreateObject("Widget", &parent);
  child.SetLocalPosition(glm::vec3(0));
  child.SetLocalRotation(glm::quat(1, 0, 0, 0));
  child.SetLocalScale(glm::vec3(1));
  child.SetLayer(parent.layer());
  return child;
}

void UiCanvas::Collect(std::vector<Entry>& out, bool visibleOnly) {
  out.clear();
  int sequence = 0;
  for (UIRoot* root : Roots())
    if (root->isActiveAndEnabled()) Walk(*root, root->object(), {}, sequence, out, visibleOnly);
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (a.rootDepth != b.rootDepth) return a.rootDepth < b.rootDepth;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
    return a.sequence < b.sequence;
  });
}

void UiCanvas::Build(UiDrawList& out) {
  static std::vector<Entry> entries;  // reused: a picture allocates nothing once warm
  Collect(entries, true);
  out.Clear();
  const float viewHeight = static_cast<float>(UIRoot::viewSize().y);
  auto flip = [&](glm::vec2 p) { return glm::vec2(p.x, viewHeight - p.y); };
  for (const Entry& entry : entries) {
    Widget& widget = *entry.widget;
    const SceneObject& object = widget.object();
    const Rect clip{entry.clip.x, viewHeight - entry.clip.yMax(), entry.clip.width,
                    entry.clip.height};
    for (const WidgetQuad& piece : widget.Mesh()) {
      const float alpha = piece.color.a * entry.alpha;
      if (!(alpha > 0.0f)) continue;
      const Rect& r = piece.rect;
      const glm::vec2 p0 = flip(ToView(*entry.root, object, {r.xMin(), r.yMin(), 0}));
      const glm::vec2 p1 = flip(ToView(*entry.root, object, {r.xMin(), r.yMax(), 0}));
      const glm::vec2 p3 = flip(ToView(*entry.root, object, {r.xMax(), r.yMin(), 0}));
      const glm::vec2 across = p3 - p0;
      const glm::vec2 up = p1 - p0;
      const float w = glm::length(across);
      const float h = glm::length(up);
      const glm::vec2 centre = p0 + (across + up) * 0.5f;
      UiQuad quad;
      quad.rect = Rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
      // A quad seen from its other side (turned round, or flipped by a negative scale) shows
      // its texture mirrored: drawn turned along its flipped x axis, with the texture flipped.
      // On screen, from the top left, an unmirrored quad's up runs counter-clockwise of across.
      quad.uv = piece.uv;
      const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
      glm::vec2 axis = across;
      if (mirrored) {
        quad.uv.x += quad.uv.width;
        quad.uv.width = -quad.uv.width;
        axis = -across;
      }
      quad.angle =
          (std::abs(axis.y) < 1e-3f && axis.x >= 0)
              ? 0.0f
              : std::atan2(axis.y, std::abs(axis.x) < 1e-6f ? 0.0f : axis.x) * kDegreesPerRadian;
      quad.color = piece.tinted
                       ? Color{piece.color.r * widget.color.r, piece.color.g * widget.color.g,
                               piece.color.b * widget.color.b, alpha}
                       : Color{piece.color.r, piece.color.g, piece.color.b, alpha};
      quad.image = piece.image;
      quad.clip = clip;
      if (quad.clip.width <= 0 || quad.clip.height <= 0) continue;
      AppendBatched(out.quads, quad);
    }
  }
}

}  // namespace engine
