#include "game/ui/layout/clear_label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/ui/hud/ingame_screen_element.h"

namespace game {

namespace {

// Less than this of a widget's alpha and it does not show.
constexpr float kShowing = 0.01f;

// Rectangles that only touch do not overlap here: a label stacked right on another is clear.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

engine::Rect Raised(engine::Rect rect, float by) {
  rect.y += by;
  return rect;
}

// Corners in the space of `from`'s object to a rectangle in the root's (world space without one).
engine::Rect InRoot(const engine::SceneObject& from, const engine::UIRoot* root,
                    const std::array<glm::vec2, 2>& corners) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (float x : {corners[0].x, corners[1].x}) {
    for (float y : {corners[0].y, corners[1].y}) {
      glm::vec3 world = from.TransformPoint(glm::vec3(x, y, 0));
      glm::vec2 at(root ? root->object().InverseTransformPoint(world) : world);
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// The HUD element (a marker, a card) that an object is part of, if any.
const void* Owner(const engine::SceneObject& object) {
  return object.GetComponentInParent<IngameScreenElement>();
}

}  // namespace

// --- the layout ------------------------------------------------------------------------------

void LabelLayout::Solve(const std::vector<Entry>& entries, engine::Rect view,
                        std::vector<float>& out) {
  out.assign(entries.size(), 0);
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  // Plates first, then the labels by priority; of the same priority, the one that asked first.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool plateA = entries[a].who == nullptr;
    const bool plateB = entries[b].who == nullptr;
    if (plateA != plateB) return plateA;
    return !plateA && entries[a].priority > entries[b].priority;
  });
  std::vector<engine::Rect> placed;
  // Of each placed plate, the element it is part of and its priority; labels have none.
  std::vector<const void*> owners;
  std::vector<int> above;
  std::vector<float> candidates;
  const void* owner = nullptr;
  int priority = 0;
  auto inTheWay = [&](std::size_t k) {
    return above[k] > priority && (owners[k] == nullptr || owners[k] != owner);
  };
  auto clear = [&](const engine::Rect& rect) {
    for (std::size_t k = 0; k < placed.size(); ++k)
      if (inTheWay(k) && Overlap(rect, placed[k])) return false;
    return true;
  };
  for (std::size_t index : order) {
    const Entry& entry = entries[index];
    const engine::Rect& rect = entry.rect;
    if (entry.who == nullptr) {
      placed.push_back(rect);
      owners.push_back(entry.owner);
      above.push_back(entry.priority);
      continue;
    }
    owner = entry.owner;
    priority = entry.priority;
    float by = 0;
    if (!clear(rect)) {
      // The heights that stand it just over or just under something already placed.
      candidates.clear();
      for (std::size_t k = 0; k < placed.size(); ++k) {
        if (!inTheWay(k)) continue;
        candidates.push_back(placed[k].yMin() - kGap - rect.yMax());
        candidates.push_back(placed[k].yMax() + kGap - rect.yMin());
      }
      // The nearest first; of two as near, down, where a marker's words stand.
      std::stable_sort(candidates.begin(), candidates.end(), [](float a, float b) {
        return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a < b);
      });
      for (float candidate : candidates) {
        const engine::Rect moved = Raised(rect, candidate);
        if (moved.yMin() < view.yMin() || moved.yMax() > view.yMax() || !clear(moved)) continue;
        by = candidate;
        break;
      }
    }
    out[index] = by;
    placed.push_back(Raised(rect, by));
    owners.push_back(nullptr);
    above.push_back(std::numeric_limits<int>::max());
  }
}

LabelLayout::Frames& LabelLayout::State() {
  static Frames frames;
  return frames;
}

void LabelLayout::NextFrame(Frames& frames) {
  const std::int64_t frame = engine::Time::frameCount();
  if (frame == frames.frame) return;
  // What asked some frames ago, before a stretch with no HUD, stands there no more.
  if (frame != frames.frame + 1) frames.now.clear();
  std::swap(frames.last, frames.now);
  frames.now.clear();
  frames.frame = frame;
  frames.moved.assign(frames.last.size(), 0);
  // Each root's words are laid out on their own, inside its view.
  std::vector<bool> done(frames.last.size(), false);
  for (std::size_t i = 0; i < frames.last.size(); ++i) {
    if (done[i]) continue;
    const engine::UIRoot* root = frames.last[i].root;
    frames.group.clear();
    frames.groupAt.clear();
    for (std::size_t k = i; k < frames.last.size(); ++k) {
      if (done[k] || frames.last[k].root != root) continue;
      done[k] = true;
      frames.group.push_back(frames.last[k].entry);
      frames.groupAt.push_back(k);
    }
    constexpr float kEndless = 1e9f;
    const engine::Rect view =
        root ? root->rect() : engine::Rect{-kEndless, -kEndless, 2 * kEndless, 2 * kEndless};
    Solve(frames.group, view, frames.groupMoved);
    for (std::size_t k = 0; k < frames.groupAt.size(); ++k)
      frames.moved[frames.groupAt[k]] = frames.groupMoved[k];
  }
}

float LabelLayout::Ask(const void* who, const engine::UIRoot* root, engine::Rect rect, int priority,
                       const void* owner) {
  Frames& frames = State();
  NextFrame(frames);
  frames.now.push_back({root, {who, rect, priority, owner}});
  for (std::size_t i = 0; i < frames.last.size(); ++i)
    if (frames.last[i].entry.who == who) return frames.moved[i];
  return 0;
}

void LabelLayout::KeepOut(const engine::UIRoot* root, engine::Rect rect, const void* owner,
                          int priority) {
  Frames& frames = State();
  NextFrame(frames);
  frames.now.push_back({root, {nullptr, rect, priority, owner}});
}

// --- a label ---------------------------------------------------------------------------------

void ClearLabel::Describe(engine::Type<ClearLabel>& type) {
  type.Field("priority", &ClearLabel::priority, "higher keeps its place")
      .Field("withPictures", &ClearLabel::withPictures, "its pictures move with its words");
}
REGISTER_COMPONENT(ClearLabel, engine::Component);

void ClearLabel::OnDisable() {
  object().SetLocalPosition(object().localPosition() - applied_);
  applied_ = glm::vec3(0);
}

void ClearLabel::LateUpdate() {
  const glm::vec3 home = object().localPosition() - applied_;
  object().SetLocalPosition(home);
  applied_ = glm::vec3(0);
  // The words it carries: its own label's and those of the labels under it (a time and the count
  // beside it), as printed.
  object().GetComponentsInChildren(labels_);
  const engine::UIRoot* root = nullptr;
  engine::Rect printed;
  bool any = false;
  auto take = [&](const engine::Rect& rect) {
    printed = any ? engine::Rect::MinMaxRect(std::min(printed.xMin(), rect.xMin()),
                                             std::min(printed.yMin(), rect.yMin()),
                                             std::max(printed.xMax(), rect.xMax()),
                                             std::max(printed.yMax(), rect.yMax()))
                  : rect;
    any = true;
  };
  pictures_.clear();
  if (withPictures) object().GetComponentsInChildren(pictures_);
  for (engine::UISprite* picture : pictures_) {
    if (picture->finalAlpha() < kShowing) continue;
    const engine::Rect local = picture->localRect();
    root = picture->root();
    take(InRoot(picture->object(), root,
                {glm::vec2(local.xMin(), local.yMin()), glm::vec2(local.xMax(), local.yMax())}));
  }
  for (engine::UILabel* label : labels_) {
    if (label->text().empty() || label->finalAlpha() < kShowing) continue;
    const std::vector<engine::CharacterBox>& boxes = label->characterBoxes();
    if (boxes.empty()) continue;
    glm::vec2 low = boxes.front().bottomLeft;
    glm::vec2 high = boxes.front().topRight;
    for (const engine::CharacterBox& box : boxes) {
      low = glm::min(low, box.bottomLeft);
      high = glm::max(high, box.topRight);
    }
    root = label->root();
    take(InRoot(label->object(), root, {low, high}));
  }
  if (!any) return;
  // A marker at the screen's side would print its words partly off it: they come in along the
  // line they print on, as far as it takes to be read whole.
  float across = 0;
  if (root) {
    const engine::Rect view = root->rect();
    if (printed.width <= view.width - 2 * LabelLayout::kGap) {
      if (printed.xMin() < view.xMin() + LabelLayout::kGap)
        across = view.xMin() + LabelLayout::kGap - printed.xMin();
      else if (printed.xMax() > view.xMax() - LabelLayout::kGap)
        across = view.xMax() - LabelLayout::kGap - printed.xMax();
    }
    printed.x += across;
  }
  const float by = LabelLayout::Ask(this, root, printed, priority, Owner(object()));
  if (by == 0 && across == 0) return;
  // Straight up or down the screen (and in from its side), in the parent's units.
  const glm::vec3 step(across, by, 0);
  glm::vec3 moved = root ? root->object().TransformVector(step) : step;
  if (const engine::SceneObject* parent = object().parent())
    moved = parent->InverseTransformVector(moved);
  applied_ = moved;
  object().SetLocalPosition(home + applied_);
}

// --- a plate ---------------------------------------------------------------------------------

void LabelKeepOut::Describe(engine::Type<LabelKeepOut>& type) {
  type.Field("priority", &LabelKeepOut::priority, "labels of lower priority keep out");
}
REGISTER_COMPONENT(LabelKeepOut, engine::Component);

void LabelKeepOut::LateUpdate() {
  auto* widget = object().GetComponent<engine::Widget>();
  if (!widget || widget->finalAlpha() < kShowing) return;
  const engine::Rect local = widget->localRect();
  // A marker's frame keeps out only the words of other markers that matter less than it.
  LabelLayout::KeepOut(
      widget->root(),
      InRoot(object(), widget->root(),
             {glm::vec2(local.xMin(), local.yMin()), glm::vec2(local.xMax(), local.yMax())}),
      Owner(object()), priority);
}

}  // namespace game
