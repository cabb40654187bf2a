#pragma once

// Drives the real input module from a test: mouse and key events in UI units of a root of
// height 720 on the default 1280x720 view, queued as the window would queue them.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/testing/test_scene.h"

namespace engine {

// Counts the operations a click list sends it.
class ClickCounter : public Component {
 public:
  int clicks = 0;
  int presses = 0;
  void Count() { ++clicks; }
  void OnPress(bool down) { presses += down; }
  static void Describe(Type<ClickCounter>& type) {
    type.Operation("Count", &ClickCounter::Count).Operation("OnPress", &ClickCounter::OnPress);
  }
};

class TestDevices {
 public:
  explicit TestDevices(TestScene& scene) : scene_(scene) {
    // Input first: its hook reads the devices before the UI's hook reads Input.
    input_ = std::make_unique<Input>(scene.world());
    scene.Build();
  }

  void MoveTo(glm::vec2 units) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(units.x + 640);
    e.motion.y = static_cast<int>(360 - units.y);
    input_->Queue(e);
  }
  void Mouse(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    input_->Queue(e);
  }
  /// Moves there, presses and releases, a tick for each.
  void Click(glm::vec2 units) {
    MoveTo(units);
    scene_.RunTicks(1);
    Mouse(true);
    scene_.RunTicks(1);
    Mouse(false);
    scene_.RunTicks(1);
  }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    input_->Queue(e);
  }
  void Tap(SDL_Keycode key) {
    Key(key, true);
    scene_.RunTicks(1);
    Key(key, false);
    scene_.RunTicks(1);
  }
  /// A finger down or up at a point, as a touch screen reports it (0..1 from the top left).
  void Finger(glm::vec2 units, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = 1;
    e.tfinger.x = (units.x + 640) / 1280;
    e.tfinger.y = (360 - units.y) / 720;
    input_->Queue(e);
  }
  void Wheel(float steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = steps;
    e.wheel.y = static_cast<int>(steps);
    input_->Queue(e);
  }
  Input& input() { return *input_; }

 private:
  TestScene& scene_;
  std::unique_ptr<Input> input_;
};

}  // namespace engine
