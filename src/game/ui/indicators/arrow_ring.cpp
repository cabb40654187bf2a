#include "game/ui/indicators/arrow_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/time.h"

namespace game {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Arrows on rings nearer than this (GUI units) share one ring.
constexpr float kSameRing = 1;

float Wrapped(float angle) {
  angle = std::fmod(angle + std::numbers::pi_v<float>, kTurn);
  if (angle < 0) angle += kTurn;
  return angle - std::numbers::pi_v<float>;
}

// Lays one ring's arrows out, given in order round the ring from its widest empty stretch and
// unwrapped so that their angles only grow. Runs of arrows that would touch are spaced evenly
// about where they point together, and runs that then touch are merged, until none does.
// `along[i]` is how far arrow i stands round the ring from the first when all are spaced.
void FanRun(std::vector<ArrowRing::Arrow*>& arrows, std::vector<float>& along,
            std::vector<std::size_t>& runs, std::vector<float>& starts) {
  const std::size_t n = arrows.size();
  along.assign(n, 0);
  for (std::size_t i = 1; i < n; ++i)
    along[i] = along[i - 1] + (arrows[i - 1]->halfWidth + arrows[i]->halfWidth) / arrows[i]->radius;
  // More arrows than the ring holds close up evenly all round it.
  const float closing = arrows.front()->halfWidth / arrows.front()->radius +
                        arrows.back()->halfWidth / arrows.back()->radius;
  if (along.back() + closing > kTurn) {
    const float scale = kTurn / (along.back() + closing);
    for (float& each : along) each *= scale;
  }
  auto last = [&](std::size_t run) { return run + 1 < runs.size() ? runs[run + 1] - 1 : n - 1; };
  // The angle of a run's first arrow that keeps the run's arrows pointing the way, on average.
  auto centred = [&](std::size_t run) {
    float sum = 0;
    for (std::size_t i = runs[run]; i <= last(run); ++i)
      sum += arrows[i]->angle - (along[i] - along[runs[run]]);
    return sum / static_cast<float>(last(run) - runs[run] + 1);
  };
  runs.clear();
  starts.clear();
  for (std::size_t i = 0; i < n; ++i) {
    runs.push_back(i);
    starts.push_back(arrows[i]->angle);
  }
  for (std::size_t r = 0; r + 1 < runs.size();) {
    // Where the next run's first arrow would stand were it spaced on from this run.
    const float spacedOn = starts[r] + along[runs[r + 1]] - along[runs[r]];
    if (spacedOn <= starts[r + 1]) {
      ++r;
      continue;
    }
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(r) + 1);
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(r) + 1);
    starts[r] = centred(r);
    // The merged run may now reach back to the one before it.
    if (r > 0) --r;
  }
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (std::size_t i = runs[r]; i <= last(r); ++i)
      arrows[i]->spread = Wrapped(starts[r] + along[i] - along[runs[r]]);
}

// Arrows of one kind on one ring that would touch stand as one: the nearest's, pointing its way,
// with the count of them all. `same` is scratch.
void MergeRing(std::vector<ArrowRing::Arrow*>& ring, std::vector<ArrowRing::Arrow*>& same) {
  for (ArrowRing::Arrow* each : ring) {
    each->hidden = false;
    each->count = 1;
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const std::uint64_t kind = ring[i]->kind;
    if (kind == 0) continue;
    // Each kind once, from its first arrow.
    bool before = false;
    for (std::size_t k = 0; k < i; ++k) before = before || ring[k]->kind == kind;
    if (before) continue;
    same.clear();
    for (std::size_t k = i; k < ring.size(); ++k)
      if (ring[k]->kind == kind) same.push_back(ring[k]);
    if (same.size() < 2) continue;
    std::stable_sort(same.begin(), same.end(),
                     [](const ArrowRing::Arrow* a, const ArrowRing::Arrow* b) {
                       return Wrapped(a->angle) < Wrapped(b->angle);
                     });
    // Runs of arrows that touch the one before, round the ring; the last run may go on into
    // the first across the wrap.
    auto touch = [](const ArrowRing::Arrow* a, const ArrowRing::Arrow* b) {
      float apart = std::abs(Wrapped(b->angle - a->angle)) * a->radius;
      return apart < a->halfWidth + b->halfWidth;
    };
    std::vector<int> run(same.size(), 0);
    int runs = 0;
    for (std::size_t k = 1; k < same.size(); ++k)
      run[k] = touch(same[k - 1], same[k]) ? run[k - 1] : ++runs;
    if (runs > 0 && touch(same.back(), same.front()))
      for (std::size_t k = same.size(); k-- > 0 && run[k] == runs;) run[k] = 0;
    for (int r = 0; r <= runs; ++r) {
      ArrowRing::Arrow* nearest = nullptr;
      int count = 0;
      for (std::size_t k = 0; k < same.size(); ++k) {
        if (run[k] != r) continue;
        ++count;
        // Of two as near, the one that asked first.
        if (!nearest || same[k]->distance < nearest->distance) nearest = same[k];
      }
      if (!nearest) continue;
      for (std::size_t k = 0; k < same.size(); ++k)
        if (run[k] == r && same[k] != nearest) same[k]->hidden = true;
      nearest->count = count;
    }
  }
}

void FanRing(std::vector<ArrowRing::Arrow*>& ring, std::vector<float>& along,
             std::vector<std::size_t>& runs, std::vector<float>& starts) {
  for (ArrowRing::Arrow* each : ring) {
    each->angle = Wrapped(each->angle);
    each->spread = each->angle;
  }
  if (ring.size() < 2) return;
  // Round the ring in order; arrows that point alike keep the order they were given in.
  std::stable_sort(
      ring.begin(), ring.end(),
      [](const ArrowRing::Arrow* a, const ArrowRing::Arrow* b) { return a->angle < b->angle; });
  // Start after the widest empty stretch, so that no run of arrows is cut where the angles wrap.
  std::size_t startAt = 0;
  float widest = -1;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const float before = i == 0 ? ring.front()->angle + kTurn - ring.back()->angle
                                : ring[i]->angle - ring[i - 1]->angle;
    if (before > widest) {
      widest = before;
      startAt = i;
    }
  }
  std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(startAt), ring.end());
  for (std::size_t i = 1; i < ring.size(); ++i)
    while (ring[i]->angle < ring[i - 1]->angle) ring[i]->angle += kTurn;
  FanRun(ring, along, runs, starts);
  for (ArrowRing::Arrow* each : ring) each->angle = Wrapped(each->angle);
}

}  // namespace

ArrowRing::Frames& ArrowRing::State() {
  static Frames frames;
  return frames;
}

void ArrowRing::Fan(std::vector<Arrow>& arrows) {
  Frames& scratch = State();
  scratch.placed.assign(arrows.size(), false);
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (scratch.placed[i]) continue;
    scratch.ring.clear();
    for (std::size_t k = i; k < arrows.size(); ++k) {
      if (scratch.placed[k] || std::abs(arrows[k].radius - arrows[i].radius) >= kSameRing) continue;
      scratch.placed[k] = true;
      scratch.ring.push_back(&arrows[k]);
    }
    MergeRing(scratch.ring, scratch.same);
    scratch.shown.clear();
    for (Arrow* each : scratch.ring) {
      if (!each->hidden) {
        scratch.shown.push_back(each);
        continue;
      }
      each->angle = Wrapped(each->angle);
      each->spread = each->angle;
    }
    FanRing(scratch.shown, scratch.gaps, scratch.runs, scratch.starts);
  }
}

ArrowRing::Standing ArrowRing::Merged(const void* who) {
  Frames& frames = State();
  Advance(frames);
  for (const Arrow& before : frames.last)
    if (before.who == who) return {before.hidden, before.count};
  return {};
}

void ArrowRing::Advance(Frames& frames) {
  const std::int64_t frame = engine::Time::frameCount();
  if (frame == frames.frame) return;
  // Arrows asked some frames ago, before a stretch with none on the ring, stood there no more.
  if (frame != frames.frame + 1) frames.now.clear();
  std::swap(frames.last, frames.now);
  frames.now.clear();
  Fan(frames.last);
  frames.frame = frame;
}

float ArrowRing::Spread(const void* who, float radius, float angle, float halfWidth,
                        std::uint64_t kind, float distance) {
  Frames& frames = State();
  Advance(frames);
  if (radius <= 0) return angle;
  frames.now.push_back({who, radius, angle, halfWidth, angle, kind, distance});
  for (const Arrow& before : frames.last)
    if (before.who == who) return angle + Wrapped(before.spread - before.angle);
  return angle;
}

}  // namespace game
