// The game's one log. Every line goes to the terminal (errors only, unless the player asked for
// more), to a bounded file in the data folder, to a ring of recent lines that the developer
// overlay shows, and to any sinks that parts of the game add to watch it. Messages are formatted
// with fmt, never with the locale, so a number reads the same on every machine.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Sends one message to every destination. Safe from any thread and from inside a sink.
void Write(Level level, std::string_view message);

template <typename... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

using SinkId = int;

/// Sinks see every message of every level, synchronously and in the order they were added. A
/// message that a sink writes itself reaches the terminal, the file and the ring, but no sink, so
/// that a sink that logs what it sees cannot feed itself forever.
SinkId AddSink(std::function<void(Level, std::string_view)> sink);
void RemoveSink(SinkId id);

/// The lowest level that the terminal shows; Error by default, Info with --verbose.
void SetTerminalLevel(Level level);

/// Starts writing Info and above to `file` (appending to what is there). When the next line
/// would take it past `maxBytes`, the file becomes `<name>.old`, replacing the previous one, and
/// a new file begins, so the log never takes more than twice `maxBytes`. False if the file
/// cannot be opened or `maxBytes` is 0; the log then goes on without a file.
bool OpenFile(const std::filesystem::path& file, std::size_t maxBytes);

/// The last `count` lines (at most 500), oldest first, each with its level.
std::vector<std::string> RecentLines(std::size_t count);

/// Puts everything written so far into the file.
void Flush();

}  // namespace engine::log
