#pragma once

// Every service implementation of the game offers every operation of its interface. A partial
// one (a test's stand-in for a service) may leave some out; calling one of those is a
// programming error, reported by this.

#include <string_view>

namespace game {

/// Throws std::logic_error "<service> does not offer <operation>".
[[noreturn]] void ThrowUnsupported(std::string_view service, std::string_view operation);

}  // namespace game
