#pragma once

// A `SoundHandle` is a weak hold on one played sound. It reads as playing from the call that
// made it, while paused and until its clip ends; then it goes dead for good, and every
// operation on it is safe and does nothing. Handles are never reused; an empty one comes from
// playing an unknown or empty item name.

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

class SoundHandle {
 public:
  SoundHandle() = default;
  explicit SoundHandle(std::uint64_t id) : id_(id) {}

  bool empty() const { return id_ == 0; }
  std::uint64_t id() const { return id_; }
  bool playing() const;
  bool paused() const;
  /// Seconds into the clip; 0 once the sound has ended.
  double time() const;
  float pitch() const;
  void SetPitch(float pitch);
  void SetPosition(glm::vec3 position);
  /// Ends the sound after a fade of `seconds` of real time.
  void Stop(float fadeSeconds = 0);

  friend bool operator==(SoundHandle a, SoundHandle b) { return a.id_ == b.id_; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
