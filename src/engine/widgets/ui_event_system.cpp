#include "engine/widgets/ui_event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/code_added_types.h"
#include "engine/input/input.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

Ref<UiEventSystem>& Instance() {
  static Ref<UiEventSystem> instance;
  return instance;
}

bool Inside(const Rect& rect, glm::vec2 point) { return rect.Contains(point); }

glm::vec2 CentreInView(const UiCanvas::Entry& entry) {
  const Rect r = entry.widget->localRect();
  return UiCanvas::ToView(*entry.root, entry.widget->object(), {r.center().x, r.center().y, 0});
}

// How far `at` lies to the side of the entry's extent across `axis` (0: x, 1: y), in view
// pixels: none while it is level with any part of it, so a wide slider is as near as a small box
// right beside it, whichever end its centre sits at.
float AsideOf(const UiCanvas::Entry& entry, glm::vec2 at, int axis) {
  const Rect r = entry.widget->localRect();
  const glm::vec2 a =
      UiCanvas::ToView(*entry.root, entry.widget->object(), {r.xMin(), r.yMin(), 0});
  const glm::vec2 b =
      UiCanvas::ToView(*entry.root, entry.widget->object(), {r.xMax(), r.yMax(), 0});
  const float low = std::min(a[axis], b[axis]);
  const float high = std::max(a[axis], b[axis]);
  return at[axis] < low ? low - at[axis] : at[axis] > high ? at[axis] - high : 0.0f;
}

}  // namespace

REGISTER_COMPONENT(UiEventSystem, Component);
ADDED_BY_CODE(UiEventSystem);

UiEventSystem& UiEventSystem::Get() {
  Ref<UiEventSystem>& instance = Instance();
  if (!instance) {
    SceneObject& holder = World::Get().CreateObject("UI Events");
    holder.SurviveSceneChanges();
    instance = Ref<UiEventSystem>(&holder.AddComponent<UiEventSystem>());
  }
  return *instance;
}

bool UiEventSystem::Exists() { return static_cast<bool>(Instance()); }

bool UiEventSystem::cancelTakenThisTick() const {
  if (cancelTakenAt_ == Time::frameCount()) return true;
  // Asked before this tick's keys were read: the press is taken when the keys are read, by a
  // focus that they reach.
  if (!isActiveAndEnabled() || !Input::Exists() || !CancelDownThisTick()) return false;
  const SceneObject* focus = selected();
  return focus && focus->active() && focus->GetComponent<UIKeyNavigation>();
}

void UiEventSystem::NoteCancelAnswered() { cancelAnsweredAt_ = Time::frameCount(); }

bool UiEventSystem::cancelAnsweredThisTick() const {
  return cancelAnsweredAt_ == Time::frameCount();
}

bool UiEventSystem::CancelDownThisTick() const {
  const Input& input = Input::Get();
  auto down = [&](KeyCode key) {
    const bool pad = Code(key) >= Code(KeyCode::JoystickButton0);
    return (pad ? settings.controller : settings.keyboard) && input.GetKeyDown(key);
  };
  return down(settings.cancelKey) || down(settings.cancelKey2);
}

void UiEventSystem::OnEnable() {
  const int generation = ++hookGeneration_;
  seenInput_ = nullptr;
  hooks_.push_back(World::Get().AddPhaseHook(World::Phase::Input, [this, generation] {
    if (generation == hookGeneration_) ReadDevices();
  }));
  afterLateHook_ = World::Get().AddPhaseHook(World::Phase::AfterLateUpdate, [this] { Settle(); });
}

void UiEventSystem::OnDisable() {
  for (int hook : hooks_) World::Get().RemovePhaseHook(hook);
  hooks_.clear();
  World::Get().RemovePhaseHook(afterLateHook_);
}

void UiEventSystem::RequestLayout(std::function<void()> layout, const Object* owner) {
  layouts_.push_back({detail::LifeRef(owner->life()), std::move(layout)});
}

void UiEventSystem::Settle() {
  // Layouts asked for this tick run after the late updates, so they see texts set in them.
  for (std::size_t i = 0; i < layouts_.size(); ++i)
    if (layouts_[i].owner.alive()) layouts_[i].run();
  layouts_.clear();
  UiCanvas::Collect(entries_, false);
  for (const UiCanvas::Entry& entry : entries_) entry.widget->UpdateAnchors();
}

void UiEventSystem::Send(SceneObject* object, const char* event) {
  if (object) object->Send(event);
}

void UiEventSystem::Send(SceneObject* object, const char* event, bool value) {
  if (object) object->Send(event, Value(value));
}

void UiEventSystem::SetHovered(SceneObject* object) {
  SceneObject* old = hovered();
  if (old == object) return;
  hovered_ = Ref<SceneObject>(object);
  Send(old, "OnHover", false);
  Send(object, "OnHover", true);
}

void UiEventSystem::SetSelected(SceneObject* object) {
  SceneObject* old = selected();
  if (old == object) return;
  selected_ = Ref<SceneObject>(object);
  Send(old, "OnSelect", false);
  Send(object, "OnSelect", true);
  // With keys or a pad the selection is what shows as hovered.
  if (scheme_ == UiScheme::Controller) SetHovered(object);
}

void UiEventSystem::Forget(const SceneObject& object) {
  auto within = [&](const Ref<SceneObject>& ref) {
    const SceneObject* at = ref.TryGet();
    return at && (at == &object || at->IsChildOf(object));
  };
  if (within(hovered_)) hovered_.Reset();
  if (within(selected_)) selected_.Reset();
  if (within(pressed_)) {
    pressed_.Reset();
    dragging_ = false;
  }
}

bool UiEventSystem::Reachable(const SceneObject& object) {
  if (!object.active()) return false;
  const UiCollider* collider = object.GetComponent<UiCollider>();
  if (!collider || !collider->isActiveAndEnabled()) return false;
  if (const UIButton* button = object.GetComponent<UIButton>(); button && !button->isEnabled)
    return false;
  const Widget* widget = object.GetComponent<Widget>();
  if (widget && !(widget->isActiveAndEnabled() && widget->finalAlpha() > 0.0f)) return false;
  for (const SceneObject* at = &object; at; at = at->parent())
    if (const UIPanel* panel = at->GetComponent<UIPanel>(); panel && !panel->interactable)
      return false;
  return true;
}

SceneObject* UiEventSystem::Pick(glm::vec2 pixels) const {
  UiCanvas::Collect(entries_, true);
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const UiCanvas::Entry& entry = *it;
    if (!entry.interactable || !Inside(entry.clip, pixels)) continue;
    const SceneObject& object = entry.widget->object();
    const UiCollider* collider = object.GetComponent<UiCollider>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    const glm::vec2 local = UiCanvas::FromView(*entry.root, object, pixels);
    if (Inside(collider->box(), local)) return &entry.widget->object();
  }
  return nullptr;
}

void UiEventSystem::PointerDown(glm::vec2 pixels) {
  pointer_ = pixels;
  pointerDown_ = true;
  pressAt_ = pixels;
  dragging_ = false;
  dragDelta_ = glm::vec2(0);
  SceneObject* target = Pick(pixels);
  if (!target) {
    SceneObject* fall = fallThrough();
    target = fall && fall->active() ? fall : nullptr;
  }
  pressed_ = Ref<SceneObject>(target);
  OnPointerPressed.Raise(target);
  if (!target) return;
  if (target->GetComponent<UIKeyNavigation>() || target->GetComponent<UiCollider>())
    SetSelectedByPointer(target);
  Send(target, "OnPress", true);
}

void UiEventSystem::PointerMove(glm::vec2 pixels) {
  const glm::vec2 delta = pixels - pointer_;
  pointer_ = pixels;
  if (pointerDown_ && pressed()) {
    if (!dragging_ && glm::length(pixels - pressAt_) >= settings.dragThreshold) dragging_ = true;
    if (dragging_ && delta != glm::vec2(0)) {
      dragDelta_ = delta;
      Send(pressed(), "OnDrag");
    }
    return;
  }
  SceneObject* over = Pick(pixels);
  if (!over) {
    SceneObject* fall = fallThrough();
    over = fall && fall->active() ? fall : nullptr;
  }
  SetHovered(over);
}

void UiEventSystem::FocusFollowsPointer() {
  // The key focus follows the pointer onto what keys could reach, and stays there when the
  // pointer moves off into empty space: one focus, always to be seen, whatever was used last.
  // A text field takes the focus only by a press, as it starts editing with it.
  SceneObject* over = hovered();
  if (over && over != selected() && !pointerDown_ && over->GetComponent<UIKeyNavigation>() &&
      !over->GetComponent<UIInput>() && Reachable(*over))
    SetSelectedByPointer(over);
}

void UiEventSystem::SetSelectedByPointer(SceneObject* object) {
  selectingByPointer_ = true;
  SetSelected(object);
  selectingByPointer_ = false;
}

void UiEventSystem::PointerUp(glm::vec2 pixels) {
  pointer_ = pixels;
  pointerDown_ = false;
  SceneObject* target = pressed();
  pressed_.Reset();
  const bool dragged = dragging_;
  dragging_ = false;
  if (!target) return;
  Send(target, "OnPress", false);
  if (!dragged && Pick(pixels) == target && target->active()) Send(target, "OnClick");
  PointerMove(pixels);  // the hover follows what is under the pointer now
}

void UiEventSystem::Submit() {
  SceneObject* target = selected();
  // A start-selected entry may hold the selection while still hidden; it takes no click till seen.
  if (!target || !Reachable(*target)) return;
  Send(target, "OnPress", true);
  Send(target, "OnPress", false);
  Send(target, "OnClick");
}

void UiEventSystem::Navigate(glm::ivec2 direction) {
  SceneObject* current = selected();
  if (!current || !current->active()) {
    SetSelected(FirstNavigable());
    return;
  }
  if (SceneObject* next = NavigationTarget(direction)) SetSelected(next);
}

SceneObject* UiEventSystem::FirstNavigable() const {
  UiCanvas::Collect(entries_, false);
  SceneObject* first = nullptr;
  for (const UiCanvas::Entry& entry : entries_) {
    SceneObject& object = entry.widget->object();
    const UIKeyNavigation* navigation = object.GetComponent<UIKeyNavigation>();
    if (!navigation || !navigation->isActiveAndEnabled()) continue;
    if (navigation->startsSelected) return &object;
    if (!first && Reachable(object)) first = &object;
  }
  return first;
}

SceneObject* UiEventSystem::NavigationTarget(glm::ivec2 direction) const {
  SceneObject* current = selected();
  if (!current) return nullptr;
  if (const UIKeyNavigation* links = current->GetComponent<UIKeyNavigation>()) {
    const Ref<SceneObject>* link = direction.y > 0   ? &links->onUp
                                   : direction.y < 0 ? &links->onDown
                                   : direction.x < 0 ? &links->onLeft
                                                     : &links->onRight;
    if (SceneObject* target = link->TryGet(); target && Reachable(*target)) return target;
  }
  UiCanvas::Collect(entries_, true);
  const Widget* from = current->GetComponent<Widget>();
  auto fromEntry = std::find_if(entries_.begin(), entries_.end(),
                                [&](const UiCanvas::Entry& e) { return e.widget == from; });
  if (fromEntry == entries_.end()) return nullptr;
  const glm::vec2 origin = CentreInView(*fromEntry);
  const glm::vec2 want = glm::normalize(glm::vec2(direction));
  SceneObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const UiCanvas::Entry& entry : entries_) {
    SceneObject& object = entry.widget->object();
    if (&object == current || !object.GetComponent<UIKeyNavigation>() || !Reachable(object))
      continue;
    const glm::vec2 offset = CentreInView(entry) - origin;
    const float along = glm::dot(offset, want);
    if (along <= 1.0f) continue;
    const float aside = AsideOf(entry, origin, direction.x != 0 ? 1 : 0);
    // Straight ahead is nearer than the same distance off to the side.
    const float score = along + 2.0f * aside;
    if (score < bestScore) {
      bestScore = score;
      best = &object;
    }
  }
  return best;
}

void UiEventSystem::KeepFocusVisible() {
  SceneObject* current = selected();
  if (current) {
    const UIKeyNavigation* navigation = current->GetComponent<UIKeyNavigation>();
    // A start-selected entry keeps the selection while it fades in.
    const bool waiting = navigation && navigation->startsSelected && current->active();
    if (waiting || Reachable(*current)) return;
  }
  SetSelected(FirstNavigable());
}

void UiEventSystem::ReadDevices() {
  if (!Input::Exists()) return;
  const Input* input = &Input::Get();
  if (input != seenInput_) {
    // Input may have come after the UI: hook in again behind it, so that each tick reads that
    // tick's devices rather than the last tick's. The new hook runs later in this same phase;
    // the old one stays, idle, as a hook cannot be removed while the phase runs.
    seenInput_ = input;
    const int generation = ++hookGeneration_;
    hooks_.push_back(World::Get().AddPhaseHook(World::Phase::Input, [this, generation] {
      if (generation == hookGeneration_) ReadDevices();
    }));
    return;
  }
  ReadPointer();
  ReadKeys();
}

namespace {
std::function<bool()>& PointerTakenElsewhere() {
  static std::function<bool()> taken;
  return taken;
}
}  // namespace

void UiEventSystem::SetPointerTakenElsewhere(std::function<bool()> taken) {
  PointerTakenElsewhere() = std::move(taken);
}

void UiEventSystem::ReadPointer() {
  const Input& input = Input::Get();
  if (input.mouseConfined()) return;  // a captured mouse flies the helicopter, it picks nothing
  // A press that the widgets took is theirs until it is let go, whatever else claims the
  // pointer meanwhile: the release, and with it the click, must reach them.
  if (!pointerDown_ && PointerTakenElsewhere() && PointerTakenElsewhere()()) return;
  if (settings.touch && !input.touches().empty()) {
    const Touch& touch = input.touches().front();
    scheme_ = UiScheme::Touch;
    if (touch.phase == Touch::Phase::Began) {
      PointerDown(touch.position);
    } else if (touch.phase == Touch::Phase::Ended) {
      PointerUp(touch.position);
    } else if (touch.position != pointer_) {
      PointerMove(touch.position);
    }
    return;
  }
  if (!settings.mouse) return;
  // The mouse's own last position, apart from the pointer, which touches move too.
  const glm::vec2 at = input.mousePosition();
  const bool moved = at != mouseAt_;
  const bool first = !mouseRead_;
  mouseAt_ = at;
  mouseRead_ = true;
  if (moved) {
    if (!first) scheme_ = UiScheme::Mouse;
    PointerMove(at);
    if (!first) FocusFollowsPointer();
  }
  if (input.GetMouseButtonDown(0)) {
    scheme_ = UiScheme::Mouse;
    PointerDown(at);
  }
  if (input.GetMouseButtonUp(0)) PointerUp(at);
  const float wheel = input.mouseScrollDelta().y;
  if (wheel != 0.0f && hovered()) hovered()->Send("OnScroll", Value(wheel));
}

void UiEventSystem::ReadKeys() {
  const Input& input = Input::Get();
  const bool keys = settings.keyboard || settings.controller;
  if (!keys) return;
  auto down = [&](KeyCode key) {
    const bool pad = Code(key) >= Code(KeyCode::JoystickButton0);
    return (pad ? settings.controller : settings.keyboard) && input.GetKeyDown(key);
  };
  // Letters are text while a field takes it, not directions.
  const UIInput* field = selected() ? selected()->GetComponent<UIInput>() : nullptr;
  const bool typing = field && field->editing();
  const float x = typing ? 0.0f : input.GetAxis(settings.horizontalAxis);
  const float y = typing ? 0.0f : input.GetAxis(settings.verticalAxis);
  glm::ivec2 direction{0};
  if (std::abs(x) >= settings.navigationThreshold && std::abs(x) >= std::abs(y))
    direction.x = x > 0 ? 1 : -1;
  else if (std::abs(y) >= settings.navigationThreshold)
    direction.y = y > 0 ? 1 : -1;
  const bool submit = down(settings.submitKey) || down(settings.submitKey2);
  const bool cancel = CancelDownThisTick();
  if (direction != glm::ivec2(0) || submit || cancel) scheme_ = UiScheme::Controller;
  if (scheme_ == UiScheme::Controller) KeepFocusVisible();

  const double now = Time::realTime();
  // A held direction repeats only on the focus that its own steps left. Once something else has
  // placed the focus (a screen that came up with its first button chosen, at the end of a flight
  // in which that key steered), the key is held for what it did before and moves nothing until
  // it is let go.
  const bool ownFocus = selected() == heldFocus_.TryGet();
  if (direction == glm::ivec2(0)) {
    heldDirection_ = direction;
  } else if (direction != heldDirection_ || (now >= nextRepeat_ && ownFocus)) {
    nextRepeat_ =
        now + (direction != heldDirection_ ? settings.repeatDelay : settings.repeatInterval);
    heldDirection_ = direction;
    SceneObject* current = selected();
    const bool steps = current && direction.x != 0 && current->GetComponent<UISlider>();
    if (steps) {
      current->Send("OnKey",
                    Value(Code(direction.x > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow)));
    } else {
      Navigate(direction);
    }
    heldFocus_ = Ref<SceneObject>(selected());
  }
  if (submit) Submit();
  if (cancel && selected()) {
    // A focus that keys reach is a menu's or a question's: the cancel is its way back, and
    // nothing else (the pause, which shares the key) takes the same press.
    if (selected()->GetComponent<UIKeyNavigation>()) cancelTakenAt_ = Time::frameCount();
    selected()->Send("OnKey", Value(Code(KeyCode::Escape)));
  }
}

}  // namespace engine
