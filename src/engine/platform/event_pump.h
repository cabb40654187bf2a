#pragma once

// `EventPump` empties SDL's event queue once per picture and hands each event to whoever
// listens (the input module queues keys, buttons and motion for the ticks to come). It deals
// with the window itself: closing it, or SIGTERM and SIGINT, request a quit; F11 and Alt+Enter
// toggle full screen; focus goes to `World::SetFocus` only when it really changes.

#include <deque>
#include <functional>

union SDL_Event;

namespace engine {

class Window;
class World;

class EventPump {
 public:
  using Listener = std::function<void(const SDL_Event&)>;

  /// `window` may be null: a run without one still gets pads, pushed events and signals.
  EventPump(World& world, Window* window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  /// The pump of this process, or null.
  static EventPump* Current();

  /// Handles every event waiting now.
  void Pump();
  /// Sleeps for `milliseconds`, then pumps what came meanwhile.
  void WaitAndPump(int milliseconds);

  int AddListener(Listener listener);
  void RemoveListener(int id);

  /// The window is minimised or hidden, so nothing needs drawing.
  bool minimized() const { return minimized_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);

  World& world_;
  Window* window_;
  struct Entry {
    int id;
    Listener listener;
  };
  // A deque keeps each listener in place while one is added during a call.
  std::deque<Entry> listeners_;
  bool dispatching_ = false;
  int nextId_ = 1;
  bool minimized_ = false;
};

}  // namespace engine
