#pragma once

// `QuitSignals` turns SIGTERM and SIGINT into a quit request: the signal handler only sets a
// flag, and the event pump turns the flag into `World::RequestQuit` on the main thread, so the
// game shuts down as it does from its menu, with settings saved.

namespace engine {

class QuitSignals {
 public:
  /// Installs the handlers; harmless to call twice.
  static void Install();
  /// True once a signal has arrived.
  static bool Raised();
  /// Forgets a signal that has been dealt with.
  static void Clear();
};

}  // namespace engine
