#pragma once

// A scene with the engine's input behind it, for the input device tests: keys are pushed as the
// platform would deliver them, and pads are SDL's virtual ones.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/world.h"
#include "engine/testing/test_scene.h"

namespace game {

class InputRig {
 public:
  explicit InputRig(std::string_view yaml) : scene(yaml) {}
  // SDL's virtual pads outlive the rig unless detached, and the next test would find them.
  ~InputRig() {
    while (!pads_.empty()) UnplugPad(pads_.back());
  }

  void Key(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  /// Pumps what was pushed, then runs `ticks` ticks.
  void Frames(int ticks = 1) {
    pump.Pump();
    scene.RunTicks(ticks);
  }
  SDL_Joystick* PlugPad(const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    pads_.push_back(pad);
    return pad;
  }

  void UnplugPad(SDL_Joystick* pad) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    int index = 0;
    while (index < SDL_NumJoysticks() && SDL_JoystickGetDeviceInstanceID(index) != id) ++index;
    SDL_JoystickClose(pad);
    std::erase(pads_, pad);
    SDL_JoystickDetachVirtual(index);
  }

  engine::TestScene scene;
  // Made before the scene loads, so that its devices find the input already there.
  engine::EventPump pump{engine::World::Get(), nullptr};
  engine::Input input{engine::World::Get()};

 private:
  std::vector<SDL_Joystick*> pads_;
};

}  // namespace game
