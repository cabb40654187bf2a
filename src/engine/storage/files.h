// Reading and writing the player's files. Every operation returns what happened instead of
// throwing, and a file that is replaced is replaced whole: after a crash or a power cut at any
// moment, it holds either its old content or its new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileError {
  None,
  Missing,     ///< Nothing is there (or, for a rename or delete, nothing was there).
  Unreadable,  ///< Something is there but could not be read: permissions, a folder, a disk fault.
  WriteFailed,
};

struct ReadResult {
  FileError error = FileError::None;
  std::string bytes;  ///< Empty unless error is None.
};

ReadResult ReadFile(const std::filesystem::path& file);

/// Writes a temporary of its own beside the file (`<name>.tmp-<process>-<n>`), puts it on the
/// disk, renames it over the file and puts the folder on the disk. On failure (a full disk, a
/// read-only folder) the old file is untouched and the temporary is removed; temporaries that
/// killed processes left are removed after a write succeeds. The folder must exist.
FileError WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

/// Adds to the end of the file, making it if it is not there.
FileError AppendFile(const std::filesystem::path& file, std::string_view bytes);
FileError DeleteFile(const std::filesystem::path& file);
/// Makes the folder and those above it; None if it is there already.
FileError MakeFolders(const std::filesystem::path& folder);
/// True when a regular file (or a link to one) is there.
bool FileExists(const std::filesystem::path& file);

/// Moves a damaged file out of the way, to `<name>.damaged-<n>` with the first free n from 1, so
/// that the game can start afresh without losing what the player had. The new name, or nullopt
/// if the file is missing or cannot be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace engine
