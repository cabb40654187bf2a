#include "engine/storage/write_queue.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {

WriteQueue& WriteQueue::Instance() {
  // Never destroyed: settings and records may still be written while other class-wide objects
  // go at exit; the game stops the queue itself when it quits.
  static WriteQueue* queue = new WriteQueue;
  return *queue;
}

WriteQueue::~WriteQueue() { Stop(); }

void WriteQueue::Start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { Run(); });
  if (this == &Instance()) {
    // A way out that forgets to stop the queue still lands what it holds. The outcomes are not
    // told then: those who would hear them may be gone already.
    static const bool stopsAtExit = std::atexit([] { Instance().Drain(); }) == 0;
    (void)stopsAtExit;
  }
}

void WriteQueue::Stop() {
  Drain();
  DeliverLanded();
}

void WriteQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  std::lock_guard lock(mutex_);
  thread_ = std::thread();
}

bool WriteQueue::running() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable();
}

void WriteQueue::Replace(std::filesystem::path file, std::string bytes, Done done) {
  Write write{Kind::Replace, std::move(file), std::move(bytes), 0, {}};
  if (done) write.done.push_back(std::move(done));
  Queue(std::move(write));
}

void WriteQueue::Append(std::filesystem::path file, std::string bytes, Done done) {
  Write write{Kind::Append, std::move(file), std::move(bytes), 0, {}};
  if (done) write.done.push_back(std::move(done));
  Queue(std::move(write));
}

void WriteQueue::Trim(std::filesystem::path file, std::size_t keep, Done done) {
  Write write{Kind::Trim, std::move(file), {}, keep, {}};
  if (done) write.done.push_back(std::move(done));
  Queue(std::move(write));
}

void WriteQueue::Delete(std::filesystem::path file, Done done) {
  Write write{Kind::Delete, std::move(file), {}, 0, {}};
  if (done) write.done.push_back(std::move(done));
  Queue(std::move(write));
}

void WriteQueue::Queue(Write write) {
  {
    std::lock_guard lock(mutex_);
    ++queuedCount_;
    if (thread_.joinable()) {
      // Each who waits is told at a fixed delivery, whether the write is merged or not. A file
      // replaced is put on the disk twice over (its bytes, then its folder), so each one queued
      // behind others gives the thread a few more ticks: a level's end that replaces a dozen
      // files at once is told over a second or so instead of waiting for the disk in one tick.
      // Never later than `kTellAtMost`: a setting dragged for seconds replaces its file each
      // tick. Either way the delivery follows from the writes queued and the ticks alone.
      const std::uint64_t due =
          std::min(std::max(deliveries_ + kTellAfterDeliveries,
                            lastDue_ + (write.kind == Kind::Replace ? kTellReplacedAfter : 0)),
                   deliveries_ + kTellAtMost);
      lastDue_ = due;
      for (Done& done : write.done) {
        tellings_.push_back({std::move(done), due, std::nullopt});
        write.tellings.push_back(nextTelling_++);
      }
      write.done.clear();
      if (!MergeIntoLast(write)) waiting_.push_back(std::move(write));
      changed_.notify_all();
      return;
    }
  }
  // No thread: the write is done here and now.
  const FileError error = OutcomeOf(write, Land(write));
  {
    std::lock_guard lock(mutex_);
    ++landedCount_;
  }
  Tell(write.done, error);
}

// Only the last write waiting can take a new one in: merging with one further back would land
// the new bytes before the writes of other files queued after it, or those after the new ones.
bool WriteQueue::MergeIntoLast(Write& write) {
  if (waiting_.empty() || waiting_.back().file != write.file) return false;
  Write& last = waiting_.back();
  switch (write.kind) {
    case Kind::Replace:
    case Kind::Delete:
      // The file's new state does not depend on what the waiting write would have made of it.
      // A delete that takes in a waiting write finds nothing when that write made the file: it
      // is gone, as was asked, and the writes taken in needed never land.
      if (write.kind == Kind::Delete && last.kind != Kind::Delete) last.absorbed = true;
      last.kind = write.kind;
      last.bytes = std::move(write.bytes);
      last.keep = 0;
      break;
    case Kind::Append:
      if (last.kind == Kind::Replace || last.kind == Kind::Append) {
        last.bytes += write.bytes;
      } else {
        return false;
      }
      break;
    case Kind::Trim:
      return false;
  }
  for (std::uint64_t telling : write.tellings) last.tellings.push_back(telling);
  return true;
}

void WriteQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and everything has landed
    writing_ = std::move(waiting_.front());
    waiting_.pop_front();
    const std::function<void()> beforeLanding = beforeLanding_;
    lock.unlock();
    if (beforeLanding) beforeLanding();
    const FileError error = OutcomeOf(*writing_, Land(*writing_));
    lock.lock();
    // Tellings are kept in the order they were queued, and writes land in that order.
    const std::uint64_t first = nextTelling_ - tellings_.size();
    for (std::uint64_t telling : writing_->tellings) tellings_[telling - first].error = error;
    writing_.reset();
    ++landedCount_;
    changed_.notify_all();
  }
}

FileError WriteQueue::Land(const Write& write) {
  switch (write.kind) {
    case Kind::Replace:
      return WriteFileAtomic(write.file, write.bytes);
    case Kind::Append:
      return AppendFile(write.file, write.bytes);
    case Kind::Delete:
      return DeleteFile(write.file);
    case Kind::Trim: {
      const ReadResult held = ReadFile(write.file);
      if (held.error == FileError::Missing) return FileError::None;
      if (held.error != FileError::None) return FileError::WriteFailed;
      std::string_view kept = held.bytes;
      // Whole lines leave from the front until what is left fits.
      while (kept.size() > write.keep) {
        const std::size_t end = kept.find('\n');
        kept = end == std::string_view::npos ? std::string_view{} : kept.substr(end + 1);
      }
      if (kept.size() == held.bytes.size()) return FileError::None;
      return WriteFileAtomic(write.file, kept);
    }
  }
  return FileError::WriteFailed;
}

FileError WriteQueue::OutcomeOf(const Write& write, FileError landed) {
  if (write.kind == Kind::Delete && write.absorbed && landed == FileError::Missing) {
    return FileError::None;
  }
  return landed;
}

void WriteQueue::Tell(std::vector<Done>& done, FileError error) {
  for (Done& each : done) {
    if (each) each(error);
  }
}

std::optional<WriteQueue::Content> WriteQueue::Queued(const std::filesystem::path& file) const {
  std::lock_guard lock(mutex_);
  const Write* newest = nullptr;
  for (auto it = waiting_.rbegin(); it != waiting_.rend() && !newest; ++it) {
    if (it->file == file) newest = &*it;
  }
  if (!newest && writing_ && writing_->file == file) newest = &*writing_;
  if (!newest) return std::nullopt;
  switch (newest->kind) {
    case Kind::Replace:
      return Content{false, newest->bytes};
    case Kind::Delete:
      return Content{true, {}};
    case Kind::Append:
    case Kind::Trim:
      break;
  }
  return std::nullopt;
}

bool WriteQueue::HasQueued(const std::filesystem::path& file) const {
  std::lock_guard lock(mutex_);
  if (writing_ && writing_->file == file) return true;
  for (const Write& write : waiting_) {
    if (write.file == file) return true;
  }
  return false;
}

ReadResult WriteQueue::Read(const std::filesystem::path& file) {
  if (const std::optional<Content> queued = Queued(file)) {
    if (queued->deleted) return {FileError::Missing, {}};
    return {FileError::None, queued->bytes};
  }
  if (HasQueued(file)) Wait();
  return ReadFile(file);
}

bool WriteQueue::Exists(const std::filesystem::path& file) {
  if (const std::optional<Content> queued = Queued(file)) return !queued->deleted;
  if (HasQueued(file)) Wait();
  return FileExists(file);
}

void WriteQueue::Tell(std::vector<Telling>& told) {
  for (Telling& telling : told) {
    if (telling.done) telling.done(*telling.error);
  }
}

void WriteQueue::DeliverLanded() {
  std::vector<Telling> told;
  {
    std::lock_guard lock(mutex_);
    while (!tellings_.empty() && tellings_.front().error) {
      told.push_back(std::move(tellings_.front()));
      tellings_.pop_front();
    }
  }
  // Outside the lock: an outcome may queue the next write.
  Tell(told);
}

void WriteQueue::DeliverDue() {
  std::vector<Telling> told;
  {
    std::unique_lock lock(mutex_);
    ++deliveries_;
    while (!tellings_.empty() && tellings_.front().due <= deliveries_) {
      // Rarely waits: the write has had several ticks to land.
      changed_.wait(lock, [this] { return tellings_.front().error.has_value(); });
      told.push_back(std::move(tellings_.front()));
      tellings_.pop_front();
    }
  }
  Tell(told);
}

void WriteQueue::SetBeforeLanding(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  beforeLanding_ = std::move(hook);
}

void WriteQueue::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void WriteQueue::Flush() {
  Wait();
  DeliverLanded();
}

std::uint64_t WriteQueue::queuedCount() const {
  std::lock_guard lock(mutex_);
  return queuedCount_;
}

std::size_t WriteQueue::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

std::uint64_t WriteQueue::landedCount() const {
  std::lock_guard lock(mutex_);
  return landedCount_;
}

}  // namespace engine
