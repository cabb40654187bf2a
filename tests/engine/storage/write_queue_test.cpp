#include "engine/storage/write_queue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/expected_errors.h"
#include "temporary_data_folder.h"

namespace engine {
namespace {

// A write that cannot land until the test lets it: an append to a named pipe waits in its open
// until the pipe has a reader, and the writes queued behind it wait with it. The reader stays
// open to the end of the test's process: a pipe written without one would end it.
class Gate {
 public:
  explicit Gate(std::filesystem::path path) : path_(std::move(path)) {
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  }
  ~Gate() { Open(); }
  const std::filesystem::path& path() const { return path_; }
  void Open() {
    if (reader_ < 0) reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  }

 private:
  std::filesystem::path path_;
  int reader_ = -1;
};

class WriteQueueTest : public TemporaryDataFolder {
 protected:
  ~WriteQueueTest() override { queue.Stop(); }

  // Records an outcome under `name`.
  WriteQueue::Done Heard(std::string name) {
    return [this, name](FileError error) { heard.emplace_back(name, error); };
  }
  // Returns once the thread is held in the gate's write, with nothing waiting behind it.
  void Block(Gate& gate) {
    queue.Append(gate.path(), "x", Heard("gate"));
    while (queue.waiting() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  WriteQueue queue;
  std::vector<std::pair<std::string, FileError>> heard;
};

std::string OnDisk(const std::filesystem::path& file) { return ReadFile(file).bytes; }

TEST_F(WriteQueueTest, WithoutAThreadAWriteLandsAndIsToldInsideTheCall) {
  queue.Replace(folder() / "a", "one", Heard("a"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].second, FileError::None);
  EXPECT_EQ(OnDisk(folder() / "a"), "one");
  queue.Delete(folder() / "missing", Heard("missing"));
  EXPECT_EQ(heard.back().second, FileError::Missing);
  EXPECT_EQ(queue.Queued(folder() / "a"), std::nullopt) << "nothing waits";
}

TEST_F(WriteQueueTest, LandsInOrderAndMergesOnlyIntoTheLastWaitingWrite) {
  Gate gate(folder() / "gate");
  queue.Start();
  Block(gate);
  const std::uint64_t landedBefore = queue.landedCount();
  const std::filesystem::path a = folder() / "a", b = folder() / "b", c = folder() / "c";
  queue.Replace(a, "1", Heard("a1"));
  queue.Replace(a, "2", Heard("a2"));  // merged: the newest state wins
  queue.Replace(b, "x", Heard("b"));
  queue.Replace(a, "3", Heard("a3"));  // not merged: b is between
  queue.Append(a, "+", Heard("a+"));   // merged into the replace before it
  queue.Delete(c, Heard("c"));

  // What a read must see before anything has landed.
  ASSERT_TRUE(queue.Queued(a));
  EXPECT_EQ(queue.Queued(a)->bytes, "3+");
  ASSERT_TRUE(queue.Queued(c));
  EXPECT_TRUE(queue.Queued(c)->deleted);
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(heard.empty());

  gate.Open();
  queue.Flush();
  EXPECT_EQ(OnDisk(a), "3+");
  EXPECT_EQ(OnDisk(b), "x");
  EXPECT_EQ(queue.landedCount() - landedBefore, 5u) << "the gate, a1 and a2, b, a3 and a+, c";
  const std::vector<std::pair<std::string, FileError>> expected = {
      {"gate", FileError::None}, {"a1", FileError::None}, {"a2", FileError::None},
      {"b", FileError::None},    {"a3", FileError::None}, {"a+", FileError::None},
      {"c", FileError::Missing}};
  EXPECT_EQ(heard, expected);
}

TEST_F(WriteQueueTest, AFailedWriteIsToldOnTheGameThreadAtTheNextDelivery) {
  queue.Start();
  const std::thread::id game = std::this_thread::get_id();
  std::thread::id toldOn;
  FileError told = FileError::None;
  int tellings = 0;
  queue.Replace(folder() / "absent" / "record.dat", "bytes", [&](FileError error) {
    toldOn = std::this_thread::get_id();
    told = error;
    ++tellings;
  });
  queue.Wait();
  EXPECT_EQ(tellings, 0) << "landed, but not told until the game asks";
  queue.DeliverLanded();
  EXPECT_EQ(tellings, 1);
  EXPECT_EQ(told, FileError::WriteFailed);
  EXPECT_EQ(toldOn, game);
  queue.DeliverLanded();
  EXPECT_EQ(tellings, 1) << "told once";
}

// A game played again from its seed must play the same on a busy machine: what hears an outcome
// hears it at the same tick whether the thread was quick or slow, and whether the writes it took
// were merged or not.
TEST_F(WriteQueueTest, EachOutcomeIsToldAtTheSameTickHoweverLongTheThreadTakes) {
  struct Pace {
    const char* name;
    std::chrono::milliseconds landing;  // the thread's wait before each write lands
    std::chrono::milliseconds tick;     // the game's wait after each tick
  };
  const Pace paces[] = {
      {"quick thread, quick ticks", std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
      {"slow thread", std::chrono::milliseconds(15), std::chrono::milliseconds(0)},
      {"slow ticks: nothing merges", std::chrono::milliseconds(0), std::chrono::milliseconds(3)},
  };
  constexpr int kTicks = 3 * static_cast<int>(WriteQueue::kTellAfterDeliveries) + 10;
  using Told = std::tuple<std::string, int, FileError>;
  std::vector<std::vector<Told>> runs;
  for (const Pace& pace : paces) {
    const std::filesystem::path dir = folder() / pace.name;
    ASSERT_EQ(MakeFolders(dir), FileError::None);
    WriteQueue writes;
    writes.SetBeforeLanding([&pace] { std::this_thread::sleep_for(pace.landing); });
    writes.Start();
    std::vector<Told> told;
    int tick = 0;
    const auto hear = [&told, &tick](std::string name) {
      return [&told, &tick, name](FileError error) { told.emplace_back(name, tick, error); };
    };
    for (tick = 0; tick < kTicks; ++tick) {
      if (tick % 3 == 0) {
        // Two writes of one file in a row: merged while the first still waits.
        writes.Replace(dir / "settings", "a" + std::to_string(tick), hear("settings"));
        writes.Replace(dir / "settings", "b" + std::to_string(tick), hear("settings again"));
      }
      if (tick == 4) {
        writes.Replace(dir / "missing" / "record", "x", [&, hear](FileError error) {
          hear("failed record")(error);
          // What reacts to an outcome writes again: its outcome too comes at a fixed tick.
          writes.Append(dir / "log", "retry\n", hear("retry"));
        });
      }
      writes.DeliverDue();
      std::this_thread::sleep_for(pace.tick);
    }
    writes.Stop();
    EXPECT_EQ(OnDisk(dir / "settings"), "b" + std::to_string((kTicks - 1) / 3 * 3)) << pace.name;
    runs.push_back(std::move(told));
  }
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i], runs[0]) << paces[i].name << " against " << paces[0].name;
  }
  // Each is told a fixed number of ticks after it was queued: the first after the least, each
  // file replaced behind it a few ticks later, none after more than the most.
  const int after = static_cast<int>(WriteQueue::kTellAfterDeliveries) - 1;
  const int spacing = static_cast<int>(WriteQueue::kTellReplacedAfter);
  const int most = static_cast<int>(WriteQueue::kTellAtMost) - 1;
  ASSERT_GE(runs[0].size(), 3u);
  EXPECT_EQ(runs[0][0], Told("settings", after, FileError::None));
  EXPECT_EQ(runs[0][1], Told("settings again", after + spacing, FileError::None));
  const auto failed = std::find_if(runs[0].begin(), runs[0].end(),
                                   [](const Told& t) { return std::get<0>(t) == "failed record"; });
  ASSERT_NE(failed, runs[0].end());
  EXPECT_EQ(std::get<2>(*failed), FileError::WriteFailed);
  const int failedAt = std::get<1>(*failed);
  EXPECT_GT(failedAt, 4 + after);
  EXPECT_LE(failedAt, 4 + most);
  const auto retry = std::find_if(runs[0].begin(), runs[0].end(),
                                  [](const Told& t) { return std::get<0>(t) == "retry"; });
  ASSERT_NE(retry, runs[0].end());
  EXPECT_GE(std::get<1>(*retry), failedAt + 1 + after);
  EXPECT_LE(std::get<1>(*retry), failedAt + 1 + most);
}

// A level's end replaces a dozen files in one tick: a busy disk takes longer than the least
// delay for all of them, so they are told a few ticks apart, and a file replaced every tick for
// seconds on end is never told more than the most after it was queued.
TEST_F(WriteQueueTest, FilesReplacedTogetherAreToldAFewTicksApartAndNeverLate) {
  const int after = static_cast<int>(WriteQueue::kTellAfterDeliveries);
  const int spacing = static_cast<int>(WriteQueue::kTellReplacedAfter);
  const int most = static_cast<int>(WriteQueue::kTellAtMost);
  queue.Start();
  std::vector<std::pair<int, int>> told;  // queued at, told at
  int tick = 0;
  auto replace = [&](const std::string& name) {
    const int queued = tick;
    queue.Replace(folder() / name, name, [&told, &tick, queued](FileError error) {
      EXPECT_EQ(error, FileError::None);
      told.emplace_back(queued, tick);
    });
  };
  for (int i = 0; i < 12; ++i) replace("record-" + std::to_string(i));
  // An append told behind them comes no sooner than the last of them.
  queue.Append(folder() / "events", "e\n",
               [&told, &tick](FileError) { told.emplace_back(0, tick); });
  for (tick = 1; tick <= 3 * most; ++tick) {
    queue.DeliverDue();
    if (tick >= 100 && tick < 100 + most) replace("settings");
  }
  queue.Stop();
  ASSERT_EQ(told.size(), 13u + most);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(told[i], std::make_pair(0, after + i * spacing)) << i;
  EXPECT_EQ(told[12], std::make_pair(0, after + 11 * spacing));
  for (std::size_t i = 13; i < told.size(); ++i) {
    EXPECT_GE(told[i].second - told[i].first, after);
    EXPECT_LE(told[i].second - told[i].first, most);
    EXPECT_GE(told[i].second, told[i - 1].second) << "told in the order queued";
  }
  EXPECT_EQ(told.back().second - told.back().first, most) << "a steady stream reaches the most";
}

TEST_F(WriteQueueTest, StopLandsEverythingQueuedAndTellsIt) {
  Gate gate(folder() / "gate");
  queue.Start();
  Block(gate);
  for (int i = 0; i < 5; ++i) {
    queue.Replace(folder() / ("file-" + std::to_string(i)), std::to_string(i),
                  Heard(std::to_string(i)));
  }
  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.Open();
  });
  queue.Stop();
  opener.join();
  EXPECT_FALSE(queue.running());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(OnDisk(folder() / ("file-" + std::to_string(i))), std::to_string(i)) << i;
  }
  EXPECT_EQ(heard.size(), 6u) << "the gate and the five, told by the stop";

  // After the stop a write lands in the call again.
  queue.Replace(folder() / "after", "now");
  EXPECT_EQ(OnDisk(folder() / "after"), "now");
}

TEST_F(WriteQueueTest, TrimKeepsTheNewestWholeLines) {
  const std::filesystem::path file = folder() / "events";
  queue.Append(file, "one\ntwo\nthree\n");
  queue.Trim(file, 9);
  EXPECT_EQ(OnDisk(file), "three\n");
  queue.Trim(file, 100);
  EXPECT_EQ(OnDisk(file), "three\n");
  queue.Trim(folder() / "none", 4, Heard("none"));
  EXPECT_EQ(heard.back().second, FileError::None) << "nothing to trim is no failure";
}

// The game's own settings through the game's own queue, as a tick writes them.
TEST_F(WriteQueueTest, SettingsWrittenBehindTheTicksKeepTheNewestAndReportAFailureOnce) {
  ExpectErrorLog("Cannot write the settings file");
  WriteQueue& writes = WriteQueue::Instance();
  Gate gate(folder() / "gate");
  writes.Start();
  writes.Append(gate.path(), "x");
  const std::filesystem::path file = folder() / "later" / "settings.txt";
  std::vector<std::string> errors;
  const log::SinkId sink = log::AddSink([&](log::Level level, std::string_view message) {
    if (level == log::Level::Error) errors.emplace_back(message);
  });
  {
    StoredSettings settings(file);
    for (int volume = 1; volume <= 3; ++volume) {
      settings.SetInt("volume", volume);
      settings.FlushIfChanged();  // queued behind the gate, each merged into the one before
    }
    gate.Open();
    writes.Wait();
    EXPECT_TRUE(errors.empty()) << "told at the next tick, not by the writing thread";
    writes.DeliverLanded();
    EXPECT_EQ(errors.size(), 1u) << "the folder is missing";
    settings.FlushIfChanged();  // tried again, fails again, not reported again
    writes.Flush();
    EXPECT_EQ(errors.size(), 1u);

    ASSERT_EQ(MakeFolders(file.parent_path()), FileError::None);
    EXPECT_TRUE(settings.Save()) << "a save waits for the disk's answer";
    EXPECT_EQ(StoredSettings(file).GetInt("volume"), 3);
    settings.SetInt("volume", 4);
  }
  writes.Stop();
  log::RemoveSink(sink);
  EXPECT_EQ(StoredSettings(file).GetInt("volume"), 4) << "written when the settings went";
}

}  // namespace
}  // namespace engine
