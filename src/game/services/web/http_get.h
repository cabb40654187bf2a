#pragma once

// Fetches a small document over HTTP(S) for the platform services, off the game's thread: with
// a time-out, a size limit and the peer's certificate checked. Plain HTTP is refused except to
// this machine, where the tests' servers run.

#include <cstddef>
#include <string>

#include "engine/scene/task.h"

namespace game {

class HttpGet {
 public:
  struct Response {
    bool ok = false;    ///< A 2xx answer within the limits.
    long status = 0;    ///< The HTTP status; 0 without an answer.
    std::string body;   ///< The answer's body when ok.
    std::string error;  ///< Why not, when not ok.
  };
  struct Limits {
    double timeoutSeconds = 10;
    std::size_t maxBytes = 64 * 1024;
  };

  /// Resumes in the game's tasks phase once the answer is in or the time is up.
  static engine::Task<Response> Fetch(std::string url, Limits limits);
  /// Only https, or http to a loopback address.
  static bool Allowed(std::string_view url);
};

}  // namespace game
