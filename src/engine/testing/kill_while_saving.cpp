/*
 * Learns how far a killed saving process came from the generation numbers it left in a pipe.
 */
#include "engine/testing/kill_while_saving.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace engine {

std::optional<std::int64_t> KillWhileSaving(std::int64_t first, int delayMicroseconds,
                                            const std::function<void(std::int64_t)>& save,
                                            std::string& error) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    error = "no pipe to the saving child";
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child < 0) {
    error = "the saving child could not be started";
    return std::nullopt;
  }
  if (child == 0) {
    // The child tells the parent which generation it starts before each one.
    close(pipeEnds[0]);
    for (std::int64_t n = first;; ++n) {
      if (write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(4);
      save(n);
    }
  }
  // Were this end left open in the parent, the read loop below would never meet end of file.
  close(pipeEnds[1]);
  usleep(static_cast<useconds_t>(delayMicroseconds));
  ::kill(child, SIGKILL);
  int status = 0;
  // With `first` 5 and 5, 6 and 7 reported, this ends at 7; with none reported it stays 4.
  std::int64_t started = first - 1;
  std::int64_t reported = 0;
  while (read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) started = reported;
  close(pipeEnds[0]);
  // A child that ended through `_exit` was not signalled, so a failed save is noticed here.
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) {
    error = "the saving child stopped by itself: " + std::to_string(status);
    return std::nullopt;
  }
  // Every earlier generation had returned from `save`; this one may have been cut short anywhere.
  return started;
}

int SaveKillsToRun(int shortRun) {
  const char* asked = std::getenv("VANTORR_SAVE_KILLS");
  // Zero, negative or non-numeric text also gives `shortRun`.
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : shortRun;
}

}  // namespace engine
