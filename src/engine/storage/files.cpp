#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr int kMostSetAsideCopies = 10000;

// Closes on every way out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // close() reports the write errors that some file systems only find then.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsMissingError(int error) { return error == ENOENT || error == ENOTDIR; }

// Each write has a temporary of its own, `<name>.tmp-<process>-<n>`: two copies of the game on
// one folder, or two threads, never write into one temporary and rename the other's half.
std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> writes = 0;
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
  return temporary;
}

bool ProcessIsGone(std::string_view process) {
  pid_t pid = 0;
  for (char c : process) {
    if (c < '0' || c > '9' || pid > 1'000'000'000) return false;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what writes of this file left when their process was killed: the temporaries of
// processes that no longer run, and the single `.tmp` of older versions.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code error;
  std::filesystem::directory_iterator entries(file.parent_path().empty() ? "." : file.parent_path(),
                                              error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    bool stale = rest.empty();
    if (rest.starts_with('-')) {
      rest.remove_prefix(1);
      stale = ProcessIsGone(rest.substr(0, rest.find('-')));
    }
    if (stale) ::unlink(entries->path().c_str());
  }
}

void SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  FileDescriptor fd(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (fd.valid()) {
    ::fsync(fd.get());
  }
}

}  // namespace

ReadResult ReadFile(const std::filesystem::path& file) {
  // Not blocking: a pipe or device in place of a file is refused below instead of waited on.
  FileDescriptor fd(OpenRetrying(file.c_str(), O_RDONLY | O_NONBLOCK));
  if (!fd.valid()) {
    return {IsMissingError(errno) ? FileError::Missing : FileError::Unreadable, {}};
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {FileError::Unreadable, {}};
  }
  ReadResult result;
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) {
      return result;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return {FileError::Unreadable, {}};
    }
    result.bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

FileError WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryFor(file);
  FileDescriptor fd(OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kNewFileMode));
  if (!fd.valid()) {
    return FileError::WriteFailed;
  }
  bool written = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  written = fd.Close() && written;
  if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return FileError::WriteFailed;
  }
  SyncFolderOf(file);
  RemoveStaleTemporaries(file);
  return FileError::None;
}

FileError AppendFile(const std::filesystem::path& file, std::string_view bytes) {
  FileDescriptor fd(OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, kNewFileMode));
  if (!fd.valid()) {
    return FileError::WriteFailed;
  }
  bool written = WriteAll(fd.get(), bytes);
  return fd.Close() && written ? FileError::None : FileError::WriteFailed;
}

FileError DeleteFile(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) == 0) {
    return FileError::None;
  }
  return IsMissingError(errno) ? FileError::Missing : FileError::WriteFailed;
}

FileError MakeFolders(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) {
    return FileError::WriteFailed;
  }
  return FileError::None;
}

bool FileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  for (int n = 1; n <= kMostSetAsideCopies; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    // Never over an earlier copy: each may be the only one of something the player had.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
    if (errno == EINVAL) {
      // A file system that cannot refuse to replace: look first instead.
      struct stat info {};
      if (::lstat(aside.c_str(), &info) == 0) {
        continue;
      }
      if (std::rename(file.c_str(), aside.c_str()) == 0) {
        return aside;
      }
      return std::nullopt;
    }
    if (errno != EEXIST) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace engine
