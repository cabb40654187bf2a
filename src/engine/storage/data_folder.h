// Where the game keeps what is the player's (saves, settings, the log) and where it finds what it
// ships with (content). Each folder can be set from the command line, and tests set the data
// folder to a fresh one so that they never touch the player's own.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// $XDG_DATA_HOME/vantorr, or ~/.local/share/vantorr; made if it is not there yet.
std::filesystem::path DataFolder();
/// Overrides DataFolder() (--data-dir, tests); an empty path goes back to the default.
void SetDataFolder(const std::filesystem::path& folder);

/// The game's content folder: the one set, or else the one that FindContentFolderFor() finds for
/// the executable's folder.
std::filesystem::path ContentFolder();
void SetContentFolder(const std::filesystem::path& folder);
/// The first `<folder>/content` directory with scenes in it, at `start` or above it.
std::optional<std::filesystem::path> FindContentFolderAbove(const std::filesystem::path& start);
/// The content of a game installed under a prefix (`<folder>/../share/vantorr/content`, with
/// scenes in it), or else the nearest one at or above the executable's folder (a build).
std::optional<std::filesystem::path> FindContentFolderFor(
    const std::filesystem::path& executableFolder);

/// $XDG_DESKTOP_DIR, or ~/Desktop: where pictures that the player takes go.
std::filesystem::path DesktopFolder();

}  // namespace engine
