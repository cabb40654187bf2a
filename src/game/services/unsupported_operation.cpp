/*
 * Formats the two names into one message and throws it, never returning to the caller.
 */
#include "game/services/unsupported_operation.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

void ThrowUnsupported(std::string_view service, std::string_view operation) {
  throw std::logic_error(fmt::format("{} does not offer {}", service, operation));
}

}  // namespace game
