/*
 * Samples the process's memory over a run and sums it up as a line of JSON. Poll decides by wall
 * time when a sample is due, Take reads the figures through Now and stamps them with both clocks,
 * and the summaries then pick samples by game time. Samples must be added in time order, since At
 * returns the first match and the last one stands for the end of the run.
 */
#include "tools/playtest/memory_watch.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <fmt/format.h>

namespace playtest {

namespace {

constexpr double kKiBPerMiB = 1024;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

// The resident size from /proc/self/status, in KiB; 0 where there is none.
double ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib;
    }
    // Skips to the next line so that the next word read is a key again; it passes over at most
    // 4096 characters.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

double Rounded(double mib) { return std::round(mib * 10) / 10; }

}  // namespace

// Leaves both times at 0 for the caller to fill in.
MemoryWatch::Sample MemoryWatch::Now() {
  Sample sample;
  sample.residentMiB = ResidentKiB() / kKiBPerMiB;
  const struct mallinfo2 info = mallinfo2();
  // Small blocks from the arenas and large ones mapped on their own.
  sample.heapMiB = static_cast<double>(info.uordblks + info.hblkhd) / kBytesPerMiB;
  return sample;
}

void MemoryWatch::Take(double wall, double gameSeconds) {
  Sample sample = Now();
  sample.seconds = wall - start_;
  sample.gameSeconds = gameSeconds;
  Add(sample);
}

void MemoryWatch::Poll(double wall, double gameSeconds) {
  if (wall - start_ < next_) return;
  Take(wall, gameSeconds);
  // Counted from the sample just taken, not from when it was due, so a late poll causes no burst:
  // with 5 seconds between samples, one due at 5 but taken at 7 puts the next at 12.
  next_ = samples_.back().seconds + every_;
}

MemoryWatch::Sample MemoryWatch::At(double gameSeconds) const {
  for (const Sample& sample : samples_)
    if (sample.gameSeconds >= gameSeconds) return sample;
  return samples_.empty() ? Sample{} : samples_.back();
}

// The two maxima are found separately and may come from different samples, so the times stay 0.
MemoryWatch::Sample MemoryWatch::Peak() const {
  Sample peak;
  for (const Sample& sample : samples_) {
    peak.residentMiB = std::max(peak.residentMiB, sample.residentMiB);
    peak.heapMiB = std::max(peak.heapMiB, sample.heapMiB);
  }
  return peak;
}

MemoryWatch::Sample MemoryWatch::GrowthAfter(double gameSeconds) const {
  Sample before;
  Sample after;
  for (const Sample& sample : samples_) {
    // A sample exactly at the boundary counts as after. Peaks of 400 before and 430 after give a
    // growth of 30; 380 after gives 0. With no sample before, the whole later peak counts as
    // growth.
    Sample& side = sample.gameSeconds < gameSeconds ? before : after;
    side.residentMiB = std::max(side.residentMiB, sample.residentMiB);
    side.heapMiB = std::max(side.heapMiB, sample.heapMiB);
  }
  Sample growth;
  growth.gameSeconds = gameSeconds;
  growth.residentMiB = std::max(0.0, after.residentMiB - before.residentMiB);
  growth.heapMiB = std::max(0.0, after.heapMiB - before.heapMiB);
  return growth;
}

std::string MemoryWatch::ToJson(const std::string& extra) const {
  // The extra members go in as they are, so they must be valid JSON without a trailing comma.
  std::string out = "{" + extra + (extra.empty() ? "" : ",") + "\"memory_samples\":[";
  for (std::size_t i = 0; i < samples_.size(); ++i)
    out += fmt::format("{}[{:.0f},{:.0f},{:.1f},{:.1f}]", i ? "," : "", samples_[i].seconds,
                       samples_[i].gameSeconds, samples_[i].residentMiB, samples_[i].heapMiB);
  const Sample peak = Peak();
  // A run that ends before 600 game seconds reports its last sample here.
  const Sample settled = At(kSettledSeconds);
  const Sample end = samples_.empty() ? Sample{} : samples_.back();
  const Sample growth = GrowthAfter(kSettledSeconds);
  out += fmt::format(
      "],\"session_seconds\":{:.0f},\"peak_resident_mib\":{},\"peak_heap_mib\":{},"
      "\"resident_mib_at_10min\":{},\"heap_mib_at_10min\":{},\"resident_mib_end\":{},"
      "\"heap_mib_end\":{},\"growth_after_10min_mib\":{},\"heap_growth_after_10min_mib\":{}}}",
      end.seconds, Rounded(peak.residentMiB), Rounded(peak.heapMiB), Rounded(settled.residentMiB),
      Rounded(settled.heapMiB), Rounded(end.residentMiB), Rounded(end.heapMiB),
      Rounded(growth.residentMiB), Rounded(growth.heapMiB));
  return out;
}

}  // namespace playtest
