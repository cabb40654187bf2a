#pragma once

// `Browser` opens a web address (the game's page, a news item) in the player's browser. Only
// http and https addresses are opened, and never through a shell: the address is one argument
// of the desktop's opener, so nothing in it can run as a command.

#include <string_view>

namespace engine {

class Browser {
 public:
  /// False, without opening anything, for an address that is not http(s), holds spaces or
  /// control characters, or when the opener cannot be started.
  static bool Open(std::string_view address);
  /// Whether `Open` would accept the address.
  static bool IsWebAddress(std::string_view address);
};

}  // namespace engine
