#pragma once

// `UiEventSystem` turns the mouse, touch, keys and pads into events on UI objects, at the start
// of every tick, before physics and updates. Events go by name to every component of the object
// (SceneObject::Send), so game code can send the same names:
//
//   "OnHover"(bool)  the pointer or the key focus came onto it or left it
//   "OnPress"(bool)  pressed and released (with no argument it means true)
//   "OnClick"        released on the object that got the press, without dragging
//   "OnSelect"(bool) it became the selected object or stopped being it
//   "OnDrag"         the pointer moved while pressed on it; `dragDelta()` says how far
//   "OnScroll"(float) a wheel turned over it, steps up
//   "OnKey"(int)     a navigation or cancel key, as a key code, to the selected object
//
// The pointer takes the topmost enabled collider whose widget's final alpha is above 0 and whose
// panels are interactable; presses that hit nothing go to the fall-through object when it is
// active. The release goes to whatever got the press. Keys and pads move the selection by the
// explicit links of UIKeyNavigation or else to the nearest navigable widget in that direction,
// with repeats in real time (a direction still held when something else placed the focus, as a
// new screen does, moves nothing until it is let go); a submit key presses and clicks the
// selected object once per new press. While keys or a pad are in use there is always a visible
// selection, never on something hidden or disabled. The pointer moves the selection too, onto what
// keys can reach, so there is one focus whatever was used last. The current scheme follows the last
// device used.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/widgets/ui_canvas.h"

namespace engine {

enum class UiScheme { Mouse = 0, Touch = 1, Controller = 2 };
ENUM_NAMES(UiScheme, Mouse, Touch, Controller);

/// Which devices reach the UI and which names and keys it reads; all may change at any time.
struct UiInputSettings {
  bool mouse = true;
  bool touch = true;
  bool keyboard = true;
  bool controller = true;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string scrollAxis = "Mouse ScrollWheel";
  KeyCode submitKey = KeyCode::Return;
  KeyCode submitKey2 = KeyCode::JoystickButton0;
  KeyCode cancelKey = KeyCode::Escape;
  KeyCode cancelKey2 = KeyCode::JoystickButton1;
  float navigationThreshold = 0.5f;
  float repeatDelay = 0.4f;      ///< Real seconds before a held direction repeats.
  float repeatInterval = 0.12f;  ///< Real seconds between repeats.
  float dragThreshold = 8;       ///< Pixels the pointer moves before a press becomes a drag.
};

class UiEventSystem : public Component {
 public:
  /// The world's event system, made when first asked for.
  static UiEventSystem& Get();
  static bool Exists();

  UiInputSettings settings;

  SceneObject* hovered() const { return hovered_.TryGet(); }
  SceneObject* selected() const { return selected_.TryGet(); }
  SceneObject* pressed() const { return pressed_.TryGet(); }
  SceneObject* fallThrough() const { return fallThrough_.TryGet(); }
  /// Sends "OnHover" to the old and the new object.
  void SetHovered(SceneObject* object);
  /// Sends "OnSelect" to the old and the new object; the key focus follows.
  void SetSelected(SceneObject* object);
  void SetFallThrough(SceneObject* object) { fallThrough_ = Ref<SceneObject>(object); }
  UiScheme scheme() const { return scheme_; }
  void SetScheme(UiScheme scheme) { scheme_ = scheme; }
  /// The pointer in view pixels from the bottom left, as the event system last read it.
  glm::vec2 pointer() const { return pointer_; }
  /// Pixels the pointer moved since the last drag event.
  glm::vec2 dragDelta() const { return dragDelta_; }
  bool dragging() const { return dragging_; }

  /// Whether this tick's cancel key goes to a focus that keys reach (a menu's or a question's
  /// way back), so that nothing else should answer the same press; asked before the keys are
  /// read in the tick, it tells whether they will be taken so.
  bool cancelTakenThisTick() const;
  /// A way back (a question's "stay") has answered this tick's cancel press: whatever else
  /// shares the key (the pause) leaves that press alone.
  void NoteCancelAnswered();
  bool cancelAnsweredThisTick() const;
  /// Whether a cancel key (Escape, or the pad's back button) went down this tick, for the
  /// devices the settings listen to.
  bool CancelDownThisTick() const;
  /// Whether the selection now being changed follows the pointer (a hover or a press), not a
  /// key or a pad: what the pointer is on is already in sight, and nothing scrolls for it.
  bool selectingByPointer() const { return selectingByPointer_; }

  /// The object whose collider is topmost under a point in view pixels (from the bottom left),
  /// or null.
  SceneObject* Pick(glm::vec2 pixels) const;
  /// Whether an object can take the pointer or focus now: active, its collider enabled, its
  /// widget visible (final alpha above 0) and its panels interactable.
  static bool Reachable(const SceneObject& object);

  // --- driving it without devices: what the devices would do -----------------------------------
  void PointerDown(glm::vec2 pixels);
  void PointerMove(glm::vec2 pixels);
  void PointerUp(glm::vec2 pixels);
  /// A navigation step: (1, 0) right, (0, 1) up.
  void Navigate(glm::ivec2 direction);
  void Submit();

  /// Raised at every press of the pointer, with the object that takes it (null: none), before
  /// that object hears of it; an open pop-up closes on a press outside itself.
  Event<SceneObject*> OnPointerPressed;

  /// A layer drawn over the UI (the developer overlay) says through this whether the pointer is
  /// its own now; while it is, the widgets hear nothing of the mouse but the release of a press
  /// they took before. Empty: never.
  static void SetPointerTakenElsewhere(std::function<bool()> taken);

  /// Runs `layout` after this tick's late updates (once), unless `owner` has died by then.
  void RequestLayout(std::function<void()> layout, const Object* owner);

  /// An object became inactive: it stops being hovered, selected or pressed.
  void Forget(const SceneObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReadDevices();
  void Settle();
  void ReadPointer();
  void ReadKeys();
  void SetSelectedByPointer(SceneObject* object);
  void KeepFocusVisible();
  void FocusFollowsPointer();
  SceneObject* NavigationTarget(glm::ivec2 direction) const;
  SceneObject* FirstNavigable() const;
  void Send(SceneObject* object, const char* event);
  void Send(SceneObject* object, const char* event, bool value);

  Ref<SceneObject> hovered_;
  Ref<SceneObject> selected_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> fallThrough_;
  UiScheme scheme_ = UiScheme::Mouse;
  glm::vec2 pointer_{-1e9f};
  glm::vec2 pressAt_{0};
  glm::vec2 mouseAt_{0};
  bool mouseRead_ = false;
  glm::vec2 dragDelta_{0};
  bool dragging_ = false;
  bool pointerDown_ = false;
  glm::ivec2 heldDirection_{0};
  Ref<SceneObject> heldFocus_;  // the selection that the held direction's last step left
  double nextRepeat_ = 0;
  mutable std::vector<UiCanvas::Entry> entries_;  // kept to allocate nothing once warm
  struct Layout {
    detail::LifeRef owner;
    std::function<void()> run;
  };
  std::vector<Layout> layouts_;
  const void* seenInput_ = nullptr;
  std::vector<int> hooks_;
  int hookGeneration_ = 0;
  int afterLateHook_ = 0;
  bool selectingByPointer_ = false;
  std::int64_t cancelTakenAt_ = -1;     // the tick of the last cancel that a focus took
  std::int64_t cancelAnsweredAt_ = -1;  // the tick of the last cancel that a way back answered
};

}  // namespace engine
