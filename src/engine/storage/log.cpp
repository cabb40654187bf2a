/*
 * Passes each message to an spdlog logger with a terminal and a file destination, then to a ring
 * of recent lines, then to the added sinks. Write() is the common way in, and one Logging object,
 * made on first use, holds all the state. The file, the ring and the sink list each have a lock of
 * their own, so no single lock covers a whole message. Until OpenFile() succeeds, the file
 * destination drops its lines.
 */
#include "engine/storage/log.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

namespace engine::log {
namespace {

constexpr std::size_t kRingLines = 500;  // what the developer overlay's log shows
// `%^` and `%$` enclose the part that is coloured, here the level.
constexpr const char* kTerminalPattern = "[%^%l%$] %v";
constexpr const char* kFilePattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  // Reached only by a value outside the enum, which is treated as an error so that it is not
  // hidden.
  return spdlog::level::err;
}

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "error";
}

// A file that never grows past its bound: the line that would cross it first moves the file to
// "<name>.old". A single line longer than the bound is cut, so the bound holds for both files.
class BoundedFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  ~BoundedFileSink() override { Close(); }

  // Takes the mutex that base_sink holds around sink_it_() and flush_(), so the file can be
  // changed while other threads log. The old file is closed first: after a failed open there is no
  // file, and lines are dropped.
  bool Open(const std::filesystem::path& file, std::size_t maxBytes) {
    std::lock_guard lock(mutex_);
    Close();
    if (maxBytes == 0) {
      return false;
    }
    std::error_code ignored;
    if (file.has_parent_path()) {
      std::filesystem::create_directories(file.parent_path(), ignored);
    }
    file_ = std::fopen(file.c_str(), "ab");
    if (file_ == nullptr) {
      return false;
    }
    path_ = file;
    maxBytes_ = maxBytes;
    // The position right after opening for append is not certain to be the end. What the file
    // already holds counts towards the bound.
    std::fseek(file_, 0, SEEK_END);
    long size = std::ftell(file_);
    size_ = size > 0 ? static_cast<std::size_t>(size) : 0;
    return true;
  }

 protected:
  // Called by base_sink with mutex_ held, so it must not lock it again.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (file_ == nullptr) {
      return;
    }
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // With a bound of 10, a line of 25 bytes keeps 9 and ends in a newline. Open() refuses a bound
    // of 0, so the index below is valid.
    if (line.size() > maxBytes_) {
      line.resize(maxBytes_);
      line[maxBytes_ - 1] = '\n';
    }
    // With a bound of 100 and 90 bytes written, a line of 10 still fits and one of 11 rotates
    // first. An empty file is never rotated.
    if (size_ > 0 && size_ + line.size() > maxBytes_ && !Rotate()) {
      return;
    }
    size_ += std::fwrite(line.data(), 1, line.size(), file_);
  }

  void flush_() override {
    if (file_ != nullptr) {
      std::fflush(file_);
    }
  }

 private:
  bool Rotate() {
    // Closing first puts buffered lines into the file before it gets its new name.
    std::fclose(file_);
    std::filesystem::path old = path_;
    old += ".old";
    std::error_code ignored;
    std::filesystem::rename(path_, old, ignored);
    // "wb": should the rename have failed, starting over still keeps the file bounded.
    file_ = std::fopen(path_.c_str(), "wb");
    size_ = 0;
    // If reopening failed, file_ is null and sink_it_() drops lines until the next Open().
    return file_ != nullptr;
  }

  void Close() {
    if (file_ != nullptr) {
      std::fclose(file_);
      // Null tells the other methods that there is no file, and makes a second Close() harmless.
      file_ = nullptr;
    }
  }

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::size_t maxBytes_ = 0;
  std::size_t size_ = 0;
};

// Keeps the newest kRingLines lines, each new one overwriting the oldest once the ring is full.
class RecentLineRing {
 public:
  // Splits a message at its newlines so that each entry is one line: "a\nb" at Warning becomes
  // "[warning] a" and "[warning] b". An empty message still adds an entry.
  void Add(Level level, std::string_view message) {
    std::lock_guard lock(mutex_);
    for (;;) {
      std::size_t end = message.find('\n');
      std::string& line = lines_[next_ % kRingLines];
      line.clear();
      fmt::format_to(std::back_inserter(line), "[{}] {}", LevelName(level), message.substr(0, end));
      ++next_;
      if (end == std::string_view::npos) {
        break;
      }
      message.remove_prefix(end + 1);
    }
  }

  std::vector<std::string> Last(std::size_t count) {
    std::lock_guard lock(mutex_);
    // After 1203 lines, a count of 2 reads slots 201 and 202. The limit by next_ keeps unfilled
    // slots out.
    count = std::min({count, kRingLines, next_});
    std::vector<std::string> out;
    out.reserve(count);
    for (std::size_t i = next_ - count; i < next_; ++i) {
      out.push_back(lines_[i % kRingLines]);
    }
    return out;
  }

 private:
  std::mutex mutex_;
  std::array<std::string, kRingLines> lines_;
  std::size_t next_ = 0;  // Lines ever added; the next one goes to next_ % kRingLines.
};

struct Sink {
  SinkId id;
  std::function<void(Level, std::string_view)> call;
};
using SinkList = std::vector<Sink>;

struct Logging {
  Logging()
      : terminal(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
        file(std::make_shared<BoundedFileSink>()),
        logger("vantorr", {terminal, file}),
        sinks(std::make_shared<const SinkList>()) {
    terminal->set_pattern(kTerminalPattern);
    terminal->set_level(spdlog::level::err);
    file->set_pattern(kFilePattern);
    file->set_level(spdlog::level::info);
    // The logger filters before its destinations do, so it lets everything through and each
    // destination applies its own level.
    logger.set_level(spdlog::level::debug);
    // Errors are flushed at once, so they do not wait in the buffer if the game dies soon after.
    logger.flush_on(spdlog::level::err);
  }

  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> terminal;
  std::shared_ptr<BoundedFileSink> file;
  spdlog::logger logger;
  RecentLineRing ring;

  // Sinks are called from a snapshot taken outside the lock, so that a sink may add or remove
  // sinks, or log, without waiting on itself.
  std::mutex sinkMutex;
  // A published list is never changed, only replaced, so a snapshot can be walked without the
  // lock.
  std::shared_ptr<const SinkList> sinks;
  SinkId nextSinkId = 1;
};

// Never destroyed: objects that are torn down at exit may still log.
Logging& Get() {
  // Initialisation of a local static is thread-safe, so the first messages may come from several
  // threads at once.
  static Logging* logging = new Logging;
  return *logging;
}

// One flag per thread: while a sink runs here, messages from other threads still reach the sinks.
thread_local bool t_insideSink = false;

void CallSinks(Logging& logging, Level level, std::string_view message) {
  std::shared_ptr<const SinkList> sinks;
  {
    std::lock_guard lock(logging.sinkMutex);
    sinks = logging.sinks;
  }
  if (sinks->empty()) {
    return;
  }
  t_insideSink = true;
  for (const Sink& sink : *sinks) {
    // A sink that throws must not keep the later ones from being called or leave the flag set. The
    // failure goes straight to the logger, past the ring and the sinks.
    try {
      sink.call(level, message);
    } catch (const std::exception& e) {
      logging.logger.error("A log sink failed: {}", e.what());
    } catch (...) {
      logging.logger.error("A log sink failed");
    }
  }
  t_insideSink = false;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Logging& logging = Get();
  // The message is passed with its length and not as a format string, so braces in it are harmless
  // and it needs no terminating null.
  logging.logger.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
  logging.ring.Add(level, message);
  if (!t_insideSink) {
    CallSinks(logging, level, message);
  }
}

SinkId AddSink(std::function<void(Level, std::string_view)> sink) {
  Logging& logging = Get();
  std::lock_guard lock(logging.sinkMutex);
  // Works on a copy, so a CallSinks() under way keeps its own list and a new sink first sees a
  // later message.
  auto sinks = std::make_shared<SinkList>(*logging.sinks);
  SinkId id = logging.nextSinkId++;
  sinks->push_back({id, std::move(sink)});
  logging.sinks = std::move(sinks);
  return id;
}

// An unknown id changes nothing. Another thread may still be calling the sink from an earlier
// snapshot when this returns, so what the sink refers to must outlive such a call.
void RemoveSink(SinkId id) {
  Logging& logging = Get();
  std::lock_guard lock(logging.sinkMutex);
  auto sinks = std::make_shared<SinkList>(*logging.sinks);
  std::erase_if(*sinks, [id](const Sink& sink) { return sink.id == id; });
  logging.sinks = std::move(sinks);
}

void SetTerminalLevel(Level level) { Get().terminal->set_level(ToSpdlog(level)); }

bool OpenFile(const std::filesystem::path& file, std::size_t maxBytes) {
  return Get().file->Open(file, maxBytes);
}

std::vector<std::string> RecentLines(std::size_t count) { return Get().ring.Last(count); }

void Flush() { Get().logger.flush(); }

}  // namespace engine::log
