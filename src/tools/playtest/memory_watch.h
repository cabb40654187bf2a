#pragma once

// What the process holds in memory over a long run, read every few seconds of wall time: the
// resident size as the system counts it (every page in use: the heap, the renderer's own blocks,
// the libraries and fonts mapped in) and the part of it that the allocator has handed out.
// Its line says the peak, the figures at minute ten and at the end, and what grew in between.

#include <string>
#include <vector>

namespace playtest {

class MemoryWatch {
 public:
  struct Sample {
    double seconds = 0;  ///< Wall seconds from the watch's start.
    /// The game's own seconds (ticks / 60), which fall behind the wall's when it runs slow.
    double gameSeconds = 0;
    double residentMiB = 0;
    double heapMiB = 0;  ///< Handed out by the allocator and not given back.
  };

  /// `everySeconds` of wall time between two samples.
  MemoryWatch(double startWall, double everySeconds) : start_(startWall), every_(everySeconds) {}

  /// Takes a sample when one is due at this wall time; `gameSeconds` is the game's time then.
  void Poll(double wall, double gameSeconds);
  /// Takes one now, whatever the time (the last, at the end of the run).
  void Take(double wall, double gameSeconds);
  /// Adds a sample taken elsewhere, after the others.
  void Add(const Sample& sample) { samples_.push_back(sample); }
  const std::vector<Sample>& samples() const { return samples_; }

  /// The figures at `gameSeconds`: the first sample at or after it; the last one when none is.
  /// Game time, so that a session that runs slow under load is compared at the same point of
  /// what it does; at real speed it is the wall's.
  Sample At(double gameSeconds) const;
  Sample Peak() const;
  /// How far the peak after `gameSeconds` lies above the peak before it (0 when not above), for
  /// the resident size and the heap. A session that repeats what it did before then shows what
  /// grew, not the ups and downs of what is loaded at one moment.
  Sample GrowthAfter(double gameSeconds) const;

  /// One line of JSON: memory_samples [[wall s, game s, resident, heap]...], peak_resident_mib,
  /// peak_heap_mib, resident_mib_at_10min, resident_mib_end, growth_after_10min_mib,
  /// heap_growth_after_10min_mib, with `extra` (a JSON object's members, without braces) put first.
  std::string ToJson(const std::string& extra) const;

  /// What this process holds now.
  static Sample Now();

  static constexpr double kSettledSeconds = 600;

 private:
  double start_;
  double every_;
  double next_ = 0;
  std::vector<Sample> samples_;
};

}  // namespace playtest
