#pragma once

// Runs one handler of a component so that whatever it throws is logged with the component's and
// the handler's names and goes no further: one faulty handler must not stop the others.

#include <exception>
#include <utility>

#include "engine/scene/component.h"
#include "engine/storage/log.h"

namespace engine {

template <typename F>
void GuardedCall(const Component& component, const char* handler, F&& call) {
  try {
    std::forward<F>(call)();
  } catch (const std::exception& e) {
    log::Error("{}: {} threw: {}", component.DebugName(), handler, e.what());
  } catch (...) {
    log::Error("{}: {} threw something that is not an exception", component.DebugName(), handler);
  }
}

}  // namespace engine
