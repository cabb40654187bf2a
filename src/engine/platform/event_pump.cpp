#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

EventPump* current = nullptr;

bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  if (key.keysym.sym == SDLK_F11) return true;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

EventPump::EventPump(World& world, Window* window) : world_(world), window_(window) {
  current = this;
}

EventPump::~EventPump() {
  if (current == this) current = nullptr;
}

EventPump* EventPump::Current() { return current; }

int EventPump::AddListener(Listener listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void EventPump::RemoveListener(int id) {
  for (Entry& entry : listeners_)
    if (entry.id == id) entry.id = 0;  // taken out once no call is running
  if (!dispatching_) std::erase_if(listeners_, [](const Entry& entry) { return entry.id == 0; });
}

void EventPump::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (QuitSignals::Raised()) {
    QuitSignals::Clear();
    log::Info("Quit signal received");
    world_.RequestQuit();
  }
}

void EventPump::WaitAndPump(int milliseconds) {
  // A plain sleep: SDL's own wait polls every millisecond on drivers that cannot block (the
  // offscreen one among them), which keeps a waiting game busy.
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  Pump();
}

void EventPump::Handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && window_ && IsFullscreenToggle(event.key)) {
    window_->ToggleFullscreen();
    return;  // the toggle is the window's, not the game's
  }
  // Listeners first, so that input has let go of every key before the game hears of a focus
  // loss. Those added meanwhile hear the next event; those removed hear no more.
  const bool outermost = !dispatching_;
  dispatching_ = true;
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (listeners_[i].id != 0) listeners_[i].listener(event);
  if (outermost) {
    dispatching_ = false;
    std::erase_if(listeners_, [](const Entry& entry) { return entry.id == 0; });
  }
  if (event.type == SDL_QUIT) world_.RequestQuit();
  if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
}

void EventPump::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      world_.RequestQuit();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      world_.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      world_.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (window_) window_->OnResized.Raise(window_->drawableSize());
      break;
    default:
      break;
  }
}

}  // namespace engine
