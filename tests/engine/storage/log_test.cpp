/*
 * Checks the log through each place a message can reach: sinks, the ring of recent lines, the
 * rotating file and the terminal. Each has its own filter: sinks and the ring receive debug lines,
 * the file leaves them out, and the terminal shows errors unless its level is lowered. Sinks here
 * capture local variables by reference, so each is removed before its test returns. Tests that log
 * an error announce it first with ExpectErrorLog.
 */
#include "engine/storage/log.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <atomic>
#include <filesystem>
#include <locale>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

using Log = TemporaryDataFolder;

TEST_F(Log, SinksSeeEveryLevelInTheOrderTheyWereAddedUntilRemoved) {
  engine::ExpectErrorLog("e2");
  std::vector<std::string> seen;
  log::SinkId first = log::AddSink([&](log::Level level, std::string_view message) {
    seen.push_back(fmt::format("first {} {}", static_cast<int>(level), message));
  });
  log::SinkId second = log::AddSink([&](log::Level level, std::string_view message) {
    seen.push_back(fmt::format("second {} {}", static_cast<int>(level), message));
  });

  log::Debug("d{}", 1);
  log::Error("e{}", 2);
  log::RemoveSink(first);
  log::Warning("w");
  log::RemoveSink(second);
  log::Info("unseen");

  // The level is printed as its number, so Debug is 0, Warning 2 and Error 3. The warning appears
  // once because the first sink was gone by then, and the info line not at all.
  EXPECT_EQ(seen, (std::vector<std::string>{"first 0 d1", "second 0 d1", "first 3 e2",
                                            "second 3 e2", "second 2 w"}));
}

TEST_F(Log, ASinkThatLogsOrChangesTheSinksNeitherHangsNorFeedsItself) {
  int calls = 0;
  log::SinkId added = 0;
  log::SinkId echo = log::AddSink([&](log::Level, std::string_view message) {
    ++calls;
    // This message is recorded but not handed back to the sink, or it would echo itself without
    // end. Adding and removing a sink from inside the call must not wait on a lock that the outer
    // call holds.
    log::Warning("echo of {}", message);
    added = log::AddSink([](log::Level, std::string_view) {});
    log::RemoveSink(added);
  });

  log::Info("hello");
  log::RemoveSink(echo);

  EXPECT_EQ(calls, 1);
  // The outer line is stored before the sinks run, so it comes ahead of its echo.
  EXPECT_EQ(log::RecentLines(2),
            (std::vector<std::string>{"[info] hello", "[warning] echo of hello"}));
}

TEST_F(Log, ThreadsLogWhileSinksComeAndGo) {
  constexpr int kThreads = 4;
  constexpr int kMessagesEach = 200;
  // Atomic because several threads may be inside the sink at once.
  std::atomic<int> seen = 0;
  log::SinkId counter = log::AddSink([&](log::Level, std::string_view) { ++seen; });
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kMessagesEach; ++i) {
        log::Debug("thread {} message {}", t, i);
      }
    });
  }
  for (int i = 0; i < 100; ++i) {
    log::RemoveSink(log::AddSink([](log::Level, std::string_view) {}));
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // The counter goes only after the joins, so all 4 * 200 = 800 messages can reach it while other
  // sinks come and go.
  log::RemoveSink(counter);

  EXPECT_EQ(seen, kThreads * kMessagesEach);
}

TEST_F(Log, RecentLinesAreTheLastOnesOldestFirst) {
  engine::ExpectErrorLog("two");
  for (int i = 0; i < 650; ++i) {
    log::Debug("line {}", i);
  }
  log::Error("two\nlines");

  // A message with a line break becomes two entries, each with its own level prefix.
  EXPECT_EQ(log::RecentLines(3),
            (std::vector<std::string>{"[debug] line 649", "[error] two", "[error] lines"}));
  // Asking for more than is held returns what there is: the two error entries and the 498 debug
  // lines from 152 to 649.
  std::vector<std::string> all = log::RecentLines(1000);
  ASSERT_EQ(all.size(), 500u) << "the ring keeps the last 500";
  EXPECT_EQ(all.back(), "[error] lines");
}

TEST_F(Log, TheFileStaysWithinItsBoundAndRotatesToOneOldFile) {
  constexpr std::size_t kBound = 1000;
  std::filesystem::path file = folder() / "logs" / "vantorr.log";
  std::filesystem::path old = folder() / "logs" / "vantorr.log.old";
  ASSERT_TRUE(log::OpenFile(file, kBound));

  log::Debug("debug lines stay out of the file");
  // Each message is 41 or 42 characters, over 4000 in all, so a bound of 1000 forces several
  // rotations and shows that only one old file is kept.
  for (int i = 0; i < 100; ++i) {
    log::Info("line {} of the file, padded to some length", i);
  }
  log::Flush();

  std::string current = ReadFile(file).bytes;
  std::string previous = ReadFile(old).bytes;
  ASSERT_FALSE(previous.empty()) << "the file has rotated";
  EXPECT_LE(current.size(), kBound);
  EXPECT_LE(previous.size(), kBound);
  EXPECT_GT(current.size() + previous.size(), kBound / 2);
  EXPECT_NE(current.find("line 99 of the file"), std::string::npos);
  EXPECT_EQ(current.find("debug lines"), std::string::npos);
  EXPECT_EQ(previous.back(), '\n') << "rotation happens between lines";
  EXPECT_FALSE(std::filesystem::exists(folder() / "logs" / "vantorr.log.old.old"));

  // At 3000 characters this line exceeds the bound alone, so rotating cannot make it fit.
  log::Warning("{}", std::string(3 * kBound, 'x'));
  log::Flush();
  EXPECT_LE(ReadFile(file).bytes.size(), kBound) << "one huge line is cut";

  EXPECT_FALSE(log::OpenFile(file, 0));
  EXPECT_FALSE(log::OpenFile(folder() / "logs" / "vantorr.log" / "below", kBound));
}

TEST_F(Log, TheTerminalShowsOnlyErrorsUnlessToldOtherwise) {
  engine::ExpectErrorLog("loud error");
  testing::internal::CaptureStderr();
  log::Warning("quiet warning");
  log::Error("loud error");
  log::SetTerminalLevel(log::Level::Info);
  log::Debug("quiet debug");
  log::Info("verbose info");
  // Sets the level back to Error, which the next line relies on to stay hidden.
  log::SetTerminalLevel(log::Level::Error);
  log::Info("quiet again");
  std::string terminal = testing::internal::GetCapturedStderr();

  EXPECT_NE(terminal.find("loud error"), std::string::npos);
  EXPECT_NE(terminal.find("verbose info"), std::string::npos);
  // The three messages that must not show all contain "quiet", so one search covers them.
  EXPECT_EQ(terminal.find("quiet"), std::string::npos) << terminal;
}

// Writes numbers the way some locales do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit: groups of three.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(Log, NumbersAreWrittenTheSameInEveryLocale) {
  // The locale owns the new facet and deletes it. Formatting that followed the global locale would
  // give 1.234.567 and 2,25.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  log::Info("{} {} {:.2f}", 1234567, 0.5f, 2.25);
  // Restored before the check, so a failure does not leave later tests with this locale.
  std::locale::global(before);

  EXPECT_EQ(log::RecentLines(1), std::vector<std::string>{"[info] 1234567 0.5 2.25"});
}

}  // namespace
}  // namespace engine
