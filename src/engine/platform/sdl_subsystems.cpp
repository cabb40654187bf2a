/*
 * Starts the asked parts of SDL one by one, remembers which of them came up, and gives back
 * exactly those on destruction.
 */
#include "engine/platform/sdl_subsystems.h"

#include <SDL.h>

namespace engine {

namespace {

std::uint32_t SdlFlags(std::uint32_t parts) {
  // Events are started whatever was asked for, even with parts 0.
  std::uint32_t flags = SDL_INIT_EVENTS;
  if (parts & SdlSubsystems::Video) flags |= SDL_INIT_VIDEO;
  if (parts & SdlSubsystems::Controllers) flags |= SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;
  if (parts & SdlSubsystems::Sensors) flags |= SDL_INIT_SENSOR;
  return flags;
}

}  // namespace

SdlSubsystems::SdlSubsystems(std::uint32_t parts) {
  // Each part is started alone, so that a machine without sensors still gets its pads.
  const std::uint32_t wanted = SdlFlags(parts);
  for (std::uint32_t flag : {SDL_INIT_EVENTS, SDL_INIT_VIDEO, SDL_INIT_JOYSTICK,
                             SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
    if (!(wanted & flag)) continue;
    if (SDL_InitSubSystem(flag) == 0) {
      started_ |= flag;
    } else if (flag == SDL_INIT_VIDEO || flag == SDL_INIT_EVENTS) {
      // Only video and events are essential: a failed controller or sensor start leaves ok() true
      // and error() empty.
      error_ = fmt::format("SDL could not start ({}).", SDL_GetError());
    }
  }
  ok_ = error_.empty();
}

SdlSubsystems::~SdlSubsystems() {
  if (started_) SDL_QuitSubSystem(started_);
  // With 0, SDL_WasInit reports every running subsystem, so SDL_Quit waits until no other holder
  // has one.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace engine
