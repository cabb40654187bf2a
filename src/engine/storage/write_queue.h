// The player's files written behind the game's back. Putting a file on the disk waits for the
// disk (tens of milliseconds on a busy one), far longer than a tick may take, so the game hands
// its writes to a thread of their own and plays on.
//
// What a write promises is the same as when the game waited for it:
// - Writes land in the order they were queued, whatever their file, each as before (a replaced
//   file is written beside, put on the disk and renamed over the old one).
// - Writes that pile up are merged: a write of a file that follows another still-waiting write
//   of the same file at the end of the queue takes its place, so only the newest state is
//   written. Writes of other files queued in between are never jumped, so that a file written
//   after another never lands before it.
// - Each write's outcome goes back to whoever queued it, on the game's thread. The game hears it
//   through `DeliverDue`, once a tick, a fixed number of ticks after the write was queued, however
//   long the thread took (the tick waits for a write that has not landed by then, which at a
//   second, and a few ticks more for each file replaced behind others, is rare; a busy disk took
//   two thirds of a second for the dozen files of a level's end, and more than half a second for
//   the three of an achievement, each of which half a second made a tick wait for): what reacts
//   to an outcome does so on the same tick in every run, so that a game played again from its seed
//   plays the same. Merged writes all hear the outcome of the write that carried their bytes, each
//   at its own tick.
// - `Stop` lands everything queued before the thread ends; the game stops the queue when it
//   quits, before it lets its data folder go (a program that forgets still lands it at exit).
// - What a file will hold once its writes have landed is known at once (`Queued`, `Read`,
//   `Exists`), so that a read never sees an older file than the game wrote.
//
// Until `Start`, and after `Stop`, there is no thread: a write is done at once, on the caller's
// thread, and its outcome is told inside the call. Tests and tools that write a file and read it
// back at once keep working so.
//
//   operation            | does
//   Replace(file, bytes) | the file holds exactly `bytes` (written whole, as WriteFileAtomic)
//   Append(file, bytes)  | `bytes` added at the end of the file (as AppendFile)
//   Trim(file, keep)     | only the newest whole lines of at most `keep` bytes stay in the file
//   Delete(file)         | the file is gone (Missing when nothing was there and no waiting
//                        | write that would have made it was taken in)
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"

namespace engine {

class WriteQueue {
 public:
  /// Told a write's outcome: None, or why it failed.
  using Done = std::function<void(FileError)>;

  /// What a file will hold once what is queued for it has landed.
  struct Content {
    bool deleted = false;  ///< Nothing will be there.
    std::string bytes;
  };

  /// The one the game's files go through. It lives until the process ends.
  static WriteQueue& Instance();

  WriteQueue() = default;
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;
  /// Stops: nothing queued is lost.
  ~WriteQueue();

  /// Starts the writing thread; nothing when it runs already.
  void Start();
  /// Lands everything queued, ends the thread and tells every outcome not told yet.
  void Stop();
  bool running() const;

  void Replace(std::filesystem::path file, std::string bytes, Done done = {});
  void Append(std::filesystem::path file, std::string bytes, Done done = {});
  void Trim(std::filesystem::path file, std::size_t keep, Done done = {});
  void Delete(std::filesystem::path file, Done done = {});

  /// What `file` will hold when its queued writes have landed, when a replace or delete of it is
  /// still waiting or being written and nothing but that is: nullopt when the disk already tells
  /// (nothing queued for the file) or when only landing tells (an append or trim is waiting:
  /// `Wait`, then read the disk).
  std::optional<Content> Queued(const std::filesystem::path& file) const;
  /// True while anything for `file` has not landed.
  bool HasQueued(const std::filesystem::path& file) const;
  /// The file as it will be once its queued writes have landed: from the queue when that tells,
  /// else from the disk, after waiting for the writes that only landing tells.
  ReadResult Read(const std::filesystem::path& file);
  /// Whether a regular file will be there, in the same way.
  bool Exists(const std::filesystem::path& file);

  /// Calls of `DeliverDue` after the one during whose tick a write was queued at which its outcome
  /// is told: a second at sixty ticks a second.
  static constexpr std::uint64_t kTellAfterDeliveries = 60;
  /// Deliveries that a replace is told after the write queued before it, at least; and the
  /// most after its own queueing that any write is told, two seconds.
  static constexpr std::uint64_t kTellReplacedAfter = 3;
  static constexpr std::uint64_t kTellAtMost = 120;

  /// Tells, on the calling thread, the outcome of every write that has landed since the last
  /// call, in the order the writes were queued. When it is told depends on the thread: the game
  /// itself hears outcomes through `DeliverDue`.
  void DeliverLanded();
  /// Once a tick: tells, in the order the writes were queued, the outcomes of the writes queued
  /// `kTellAfterDeliveries` calls ago or earlier, waiting for those not landed yet; none other.
  void DeliverDue();
  /// Waits until everything queued has landed (outcomes are told at the next DeliverLanded).
  void Wait();
  /// Wait, then DeliverLanded.
  void Flush();

  /// For measuring: writes asked for since the process started, each merged one too, and writes
  /// done, merged ones counted once.
  std::uint64_t queuedCount() const;
  std::uint64_t landedCount() const;
  /// Writes not yet taken up by the thread.
  std::size_t waiting() const;

  /// For tests: run on the thread before each write lands (a slow disk, a busy machine).
  void SetBeforeLanding(std::function<void()> hook);

 private:
  enum class Kind { Replace, Append, Trim, Delete };
  struct Write {
    Kind kind;
    std::filesystem::path file;
    std::string bytes;
    std::size_t keep = 0;
    std::vector<Done> done;               // Not queued yet.
    std::vector<std::uint64_t> tellings;  // Queued: of those who wait for the outcome.
    bool absorbed = false;                // A delete that took in a waiting write of the file.
  };
  // One outcome to tell, in the order the writes were queued.
  struct Telling {
    Done done;
    std::uint64_t due = 0;           // The DeliverDue call that tells it.
    std::optional<FileError> error;  // Once landed.
  };

  // Lands everything queued and ends the thread, telling nothing.
  void Drain();
  void Queue(Write write);
  bool MergeIntoLast(Write& write);
  void Run();
  static FileError Land(const Write& write);
  static FileError OutcomeOf(const Write& write, FileError landed);
  static void Tell(std::vector<Done>& done, FileError error);
  static void Tell(std::vector<Telling>& told);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Write> waiting_;
  std::optional<Write> writing_;  // Taken off the queue and being written.
  std::deque<Telling> tellings_;
  std::uint64_t nextTelling_ = 0;  // The id the next telling is given.
  std::uint64_t deliveries_ = 0;   // Calls of DeliverDue so far.
  std::uint64_t lastDue_ = 0;      // The delivery that tells the last write queued.
  std::function<void()> beforeLanding_;
  std::thread thread_;
  bool stopping_ = false;
  std::uint64_t queuedCount_ = 0;
  std::uint64_t landedCount_ = 0;
};

}  // namespace engine
