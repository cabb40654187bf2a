/*
 * Works out where the player's data, the shipped content and the desktop are, from overrides,
 * environment variables and the file system. The overrides live in one Folders object behind a
 * mutex. The default data folder is worked out again at each call, while a content folder that was
 * found is kept in the same field that its setter writes.
 */
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/storage/log.h"

namespace engine {
namespace {

constexpr const char* kGameFolderName = "vantorr";
constexpr const char* kContentFolderName = "content";

// An empty `data` stands for the default, and an empty `content` for one still to be searched for.
struct Folders {
  std::mutex mutex;
  std::filesystem::path data;
  std::filesystem::path content;
  std::filesystem::path dataReported;  // the data folder last said to be unmakeable
};

Folders& GetFolders() {
  // Built on first use, so code that runs during static initialisation can ask for folders too.
  static Folders folders;
  return folders;
}

// An environment variable that holds an absolute path; relative ones are ignored, as the XDG
// rules ask.
std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  std::filesystem::path path(value);
  if (!path.is_absolute()) {
    return std::nullopt;
  }
  return path;
}

// Tries HOME, then the user database, then the temporary folder, so there is a fallback even for a
// process without a usable HOME.
std::filesystem::path HomeFolder() {
  if (auto home = AbsolutePathFromEnvironment("HOME")) {
    return *home;
  }
  // getpwuid() returns storage that a later call may overwrite; the returned path is a copy of the
  // text.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::temp_directory_path();
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  // On Linux this link names the running program, whatever the working directory or the way it was
  // started.
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return std::filesystem::current_path(error);
  }
  return executable.parent_path();
}

}  // namespace

// Takes the lock twice for short moments, so that neither making the folder nor logging happens
// while it is held.
std::filesystem::path DataFolder() {
  std::filesystem::path folder;
  {
    Folders& folders = GetFolders();
    std::lock_guard lock(folders.mutex);
    folder = folders.data;
  }
  if (folder.empty()) {
    auto base = AbsolutePathFromEnvironment("XDG_DATA_HOME");
    // Only the default gets the game's name appended; an override is used as it stands.
    folder = (base ? *base : HomeFolder() / ".local" / "share") / kGameFolderName;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Said once, not at every save that asks for the folder again.
  bool report = false;
  {
    Folders& folders = GetFolders();
    std::lock_guard lock(folders.mutex);
    report = error && folders.dataReported != folder;
    // A success clears the note, so if the same folder fails again later, that is reported anew.
    folders.dataReported = error ? folder : std::filesystem::path();
  }
  if (report) {
    log::Error("Cannot make the data folder {}: {}; nothing will be saved", folder.string(),
               error.message());
  }
  // Returned even when it could not be made; writes into it then report their own failure.
  return folder;
}

void SetDataFolder(const std::filesystem::path& folder) {
  Folders& folders = GetFolders();
  std::lock_guard lock(folders.mutex);
  folders.data = folder;
}

std::optional<std::filesystem::path> FindContentFolderAbove(const std::filesystem::path& start) {
  std::error_code error;
  // Resolves links and `..` first, so that each step up below reaches the real parent. The path
  // need not exist in full.
  std::filesystem::path folder = std::filesystem::weakly_canonical(start, error);
  if (error) {
    folder = start;
  }
  for (;;) {
    std::filesystem::path candidate = folder / kContentFolderName;
    // A build folder has sub-folders named `content` too; the game's own holds its scenes.
    if (std::filesystem::is_directory(candidate / "scenes", error)) {
      return candidate;
    }
    // The root is its own parent, which ends the climb. From /g/build/bin the folders tried are
    // /g/build/bin, /g/build, /g and /.
    if (!folder.has_parent_path() || folder.parent_path() == folder) {
      return std::nullopt;
    }
    folder = folder.parent_path();
  }
}

std::optional<std::filesystem::path> FindContentFolderFor(
    const std::filesystem::path& executableFolder) {
  // An installed game keeps its program in PREFIX/bin and its content in PREFIX/share/vantorr.
  std::error_code error;
  // For /usr/bin this is /usr/share/vantorr/content. Pass the folder without a trailing slash,
  // since the parent of `/usr/bin/` is `/usr/bin`.
  std::filesystem::path installed =
      executableFolder.parent_path() / "share" / kGameFolderName / kContentFolderName;
  if (std::filesystem::is_directory(installed / "scenes", error)) {
    return installed;
  }
  return FindContentFolderAbove(executableFolder);
}

std::filesystem::path ContentFolder() {
  Folders& folders = GetFolders();
  std::lock_guard lock(folders.mutex);
  // A folder that was set is returned without a look at the disk; otherwise the first successful
  // search is the last one.
  if (folders.content.empty()) {
    std::filesystem::path start = ExecutableFolder();
    if (auto found = FindContentFolderFor(start)) {
      folders.content = *found;
    } else {
      // Not remembered: every later look-up that fails says so again, beside its own error.
      log::Error("No content folder beside or above {}", start.string());
      return start / kContentFolderName;
    }
  }
  return folders.content;
}

void SetContentFolder(const std::filesystem::path& folder) {
  Folders& folders = GetFolders();
  std::lock_guard lock(folders.mutex);
  // An empty path makes the next ContentFolder() search again.
  folders.content = folder;
}

// Only names the folder; unlike DataFolder(), it does not make it.
std::filesystem::path DesktopFolder() {
  if (auto desktop = AbsolutePathFromEnvironment("XDG_DESKTOP_DIR")) {
    return *desktop;
  }
  return HomeFolder() / "Desktop";
}

}  // namespace engine
