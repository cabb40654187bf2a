#pragma once

// A count of every object marked active and every component enabled in this process. Whatever
// waits for objects to come back to life (the physics, for the colliders of deactivated objects)
// need not look again while it stands still.

#include <cstdint>

namespace engine {

std::uint64_t ActivationCount();

namespace detail {
void CountActivation();
}  // namespace detail

}  // namespace engine
