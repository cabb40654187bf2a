/*
 * Compares collider boxes in view pixels and turns the change since the last physics step into
 * exit and enter events. PhysicsStep fills overlapping_ from the collected widgets, then brings
 * inside_ into line with it; OnDisable empties inside_ with exits. The entry list is one static
 * vector that zones share.
 */
#include "engine/widgets/ui_trigger_zone.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// A collider's box in view pixels, as the smallest upright rectangle round its turned corners.
Rect ViewRect(const UiCanvas::Entry& entry, const UiCollider& collider) {
  const Rect box = collider.box();
  const std::array<glm::vec3, 4> corners{
      glm::vec3(box.xMin(), box.yMin(), 0), glm::vec3(box.xMax(), box.yMin(), 0),
      glm::vec3(box.xMin(), box.yMax(), 0), glm::vec3(box.xMax(), box.yMax(), 0)};
  // The bounds start inverted so that the first corner sets both. A square of side 10 turned by 45
  // degrees comes out about 14.1 wide and high.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : corners) {
    const glm::vec2 p = UiCanvas::ToView(*entry.root, collider.object(), corner);
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool Contains(const std::vector<Ref<UiCollider>>& list, const UiCollider* collider) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Ref<UiCollider>& r) { return r.TryGet() == collider; });
}

std::vector<UiCanvas::Entry>& Entries() {
  static std::vector<UiCanvas::Entry> entries;
  return entries;
}

}  // namespace

void UiTriggerZone::Describe(Type<UiTriggerZone>&) {}
REGISTER_COMPONENT(UiTriggerZone, Component);

void UiTriggerZone::PhysicsStep() {
  std::vector<UiCanvas::Entry>& entries = Entries();
  UiCanvas::Collect(entries, false);
  const UiCollider* own = GetComponent<UiCollider>();
  // Without an enabled collider of its own, or when its widget was not collected, the zone leaves
  // this list empty and the loop below ends every contact.
  overlapping_.clear();
  if (own && own->isActiveAndEnabled()) {
    const auto self = std::find_if(entries.begin(), entries.end(), [&](const UiCanvas::Entry& e) {
      return &e.widget->object() == &object();
    });
    if (self != entries.end()) {
      const Rect zone = ViewRect(*self, *own);
      for (const UiCanvas::Entry& entry : entries) {
        if (&entry.widget->object() == &object()) continue;
        const UiCollider* other = entry.widget->object().GetComponent<UiCollider>();
        if (!other || !other->isActiveAndEnabled()) continue;
        if (zone.Overlaps(ViewRect(entry, *other)))
          overlapping_.emplace_back(const_cast<UiCollider*>(other));
      }
    }
  }
  // Leavers first, then newcomers; a handler may change anything, so each is checked again.
  for (std::size_t i = 0; i < inside_.size();) {
    UiCollider* collider = inside_[i].TryGet();
    if (collider && Contains(overlapping_, collider)) {
      ++i;
      continue;
    }
    // Erased before the event, so a handler already sees the collider gone from inside(); `i`
    // stays, as the next one slides into its place. A dead reference is dropped with no event.
    inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
    if (collider) OnZoneExit.Raise(*collider);
  }
  for (const Ref<UiCollider>& ref : overlapping_) {
    UiCollider* collider = ref.TryGet();
    // Once a handler has disabled the zone, OnDisable has emptied inside_, and a later entry would
    // have no exit to match.
    if (!collider || Contains(inside_, collider) || !isActiveAndEnabled()) continue;
    inside_.push_back(ref);
    OnZoneEnter.Raise(*collider);
  }
}

void UiTriggerZone::OnDisable() {
  std::vector<Ref<UiCollider>> leaving;
  // The swap empties inside_ before the first handler runs and keeps the loop on a list that
  // handlers cannot reach.
  leaving.swap(inside_);
  for (const Ref<UiCollider>& ref : leaving)
    if (UiCollider* collider = ref.TryGet()) OnZoneExit.Raise(*collider);
}

}  // namespace engine
