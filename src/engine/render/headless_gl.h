#pragma once

// A GLES 3 context that draws into an off-screen surface, with no display: for tests, benchmarks
// and the test pilot's pictures. While it lives its context is current on this thread.

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class HeadlessGl {
 public:
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  /// Null with `error` set when no GLES 3 context can be made on this machine.
  static std::unique_ptr<HeadlessGl> Create(glm::ivec2 size, std::string& error);
  glm::ivec2 size() const { return size_; }

 private:
  HeadlessGl() = default;
  struct Egl;
  std::unique_ptr<Egl> egl_;
  glm::ivec2 size_{0};
};

}  // namespace engine
