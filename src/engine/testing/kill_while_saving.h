#pragma once

// For tests that a save survives being killed at any moment: a child process saves generation
// after generation, and is killed with SIGKILL while it is at it. What the disk then holds is
// the test's to check.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Forks a child that calls `save(n)` for n = `first`, `first` + 1, ... for ever (`save` ends the
/// child with `_exit` when a save fails), and kills it after `delayMicroseconds`. Returns the
/// generation the child had last started (`first` - 1 when none), or none with `error` set when
/// the child could not be started or stopped by itself.
std::optional<std::int64_t> KillWhileSaving(std::int64_t first, int delayMicroseconds,
                                            const std::function<void(std::int64_t)>& save,
                                            std::string& error);

/// How many kills a test makes: `VANTORR_SAVE_KILLS` when set (the long run), else `shortRun`.
int SaveKillsToRun(int shortRun);

}  // namespace engine
