#include "engine/testing/expected_errors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/log.h"

namespace engine {

namespace {

struct Expectation {
  std::string text;
  bool met = false;
};

struct State {
  std::vector<Expectation> expected;
  std::vector<std::string> logged;
  bool programEnded = false;
};

// Never destroyed: objects with static lifetime may still log while the process exits, such as
// the settings flushing what a test left unsaved.
State& Current() {
  static State* state = new State;
  return *state;
}

void OnError(std::string_view message) {
  State& state = Current();
  // After the last test there is no test to fail; the console sink has shown the line.
  if (state.programEnded) return;
  state.logged.emplace_back(message);
  bool expected = false;
  for (Expectation& expectation : state.expected)
    if (message.find(expectation.text) != std::string_view::npos) {
      expectation.met = true;
      expected = true;
    }
  if (!expected) ADD_FAILURE() << "unexpected error log: " << message;
}

// Checks the expectations as each test ends, before its result is printed.
class ExpectationListener final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { Current() = State(); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const Expectation& expectation : Current().expected)
      if (!expectation.met)
        ADD_FAILURE() << "expected an error log containing: " << expectation.text;
    Current().expected.clear();
  }
  void OnTestProgramEnd(const testing::UnitTest&) override { Current().programEnded = true; }
};

}  // namespace

void ExpectErrorLog(std::string text) {
  Current().expected.push_back(Expectation{std::move(text)});
}

void ExpectedErrors::Install() {
  log::AddSink([](log::Level level, std::string_view message) {
    if (level == log::Level::Error) OnError(message);
  });
  // Listeners hear a test's end in reverse order: the printer, first in the list, shows the
  // result after the expectations have been checked.
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
  if (printer) listeners.Append(printer);
  listeners.Append(new ExpectationListener);
}

const std::vector<std::string>& ExpectedErrors::logged() { return Current().logged; }

}  // namespace engine
