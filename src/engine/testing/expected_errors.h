#pragma once

// In a test, an error that the engine logs is a failure, unless the test said it expects it: a
// broken content file, a handler that throws on purpose. The engine logs the exceptions it
// catches from handlers, routines and tasks, so those fail tests too.
//
//   ExpectErrorLog("unknown component 'Beecon'");
//
// An expectation is met by every error that contains its text, and fails the test if none came.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// This test logs at least one error that contains `text`.
void ExpectErrorLog(std::string text);

class ExpectedErrors {
 public:
  /// Catches errors from now on; called once by the test main.
  static void Install();
  /// The errors logged in this test so far, expected or not.
  static const std::vector<std::string>& logged();
};

}  // namespace engine
