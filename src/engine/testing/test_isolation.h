#pragma once

// Keeps the tests of one program apart, so that they pass alike whether CTest runs each in a
// process of its own or a developer runs the whole program at once, shuffled or repeated. As each
// test starts, the data folder is emptied, the stored settings are forgotten, the content folder
// is the program's again and nothing of it is loaded yet. State that a module keeps for the whole
// process (a registry, a class-wide flag) is added here: it is taken as each test starts and put
// back as the test ends, after the test's own objects are gone.
//
//   const bool kKeptApart = (engine::TestIsolation::Keep(Clock::paused), true);

#include <filesystem>
#include <functional>
#include <utility>

namespace engine {

class TestIsolation {
 public:
  /// Takes the state as a test starts; what it returns puts that state back as the test ends.
  using Snapshot = std::function<std::function<void()>()>;

  /// Adds state to take and put back around every test; usually from a static initialiser.
  static void Add(Snapshot snapshot);

  /// Puts `variable` back to the value it had as each test started.
  template <typename T>
  static void Keep(T& variable) {
    Add([&variable] {
      return [&variable, before = variable]() mutable { variable = std::move(before); };
    });
  }

  /// Starts keeping the tests apart; `dataFolder` is the program's own, already made.
  static void Install(std::filesystem::path dataFolder);

  /// What happens as each test starts: an empty data folder, no settings, nothing loaded, and
  /// every added state taken. Begin and End pair up and may nest.
  static void Begin();
  /// What happens as each test ends: the state taken by the matching Begin is put back.
  static void End();
};

}  // namespace engine
