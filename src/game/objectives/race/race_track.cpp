/*
 * Places race gates along a camera path and gives each its share of the track. The even and the
 * bend-based layout both produce a list of sample points, which BuildTrack(points) turns into gate
 * objects under checkpointHierarchy. m_checkpoints holds the known gates and is filled either by
 * building or by reading the folder's children. Building appends to both, so an existing track has
 * to be cleared before it is built anew.
 */
#include "game/objectives/race/race_track.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation/camera_path.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "game/objectives/race/race_checkpoint.h"

namespace game {

namespace {

// Arrays shorter than this keep their points: the ends are never smoothed.
constexpr std::size_t kSmoothableLength = 5;

// A zero-length direction counts as no turn. The clamp is needed because rounding can push the
// cosine just past 1, where acos gives NaN.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths == 0) return 0;
  const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

void RaceTrack::Describe(engine::Type<RaceTrack>& type) {
  // BuildTrack is overloaded, so its entry needs the cast to pick the version without arguments.
  type.Field("checkpointDistribution", &RaceTrack::checkpointDistribution)
      .Field("coverageCalculation", &RaceTrack::coverageCalculation)
      .Field("numberOfCheckpoints", &RaceTrack::numberOfCheckpoints)
      .Field("minInterval", &RaceTrack::minInterval, "world units")
      .Field("maxInterval", &RaceTrack::maxInterval, "world units")
      .Field("maxDeviation", &RaceTrack::maxDeviation, "degrees")
      .Field("samples", &RaceTrack::samples)
      .Field("smoothIterations", &RaceTrack::smoothIterations)
      .Field("raceTrackPath", &RaceTrack::raceTrackPath)
      .Field("checkPointPrefab", &RaceTrack::checkPointPrefab, "gate template")
      .Field("checkpointHierarchy", &RaceTrack::checkpointHierarchy)
      .Operation("BuildTrack", static_cast<void (RaceTrack::*)()>(&RaceTrack::BuildTrack))
      .Operation("HideCheckpoints", &RaceTrack::HideCheckpoints)
      .Operation("ClearTrack", &RaceTrack::ClearTrack);
}
REGISTER_COMPONENT(RaceTrack, engine::Component);

void RaceTrack::OnCreate() {
  if (IsTrackAlreadyBuilt()) ReadGatesFromHierarchy();
}

// Looks at the folder rather than m_checkpoints, so gates placed in the scene count before they
// have been read. Any child at all makes the track count as built.
bool RaceTrack::IsTrackAlreadyBuilt() const {
  const engine::SceneObject* folder = checkpointHierarchy.TryGet();
  return folder && folder->childCount() > 0;
}

// Needs the folder to be set; both callers test that first. Child order becomes track order, and a
// child without a RaceCheckpoint still takes a slot, so users of the list test each reference.
void RaceTrack::ReadGatesFromHierarchy() {
  m_checkpoints.clear();
  for (engine::SceneObject* child : checkpointHierarchy->children()) {
    m_checkpoints.emplace_back(child->GetComponent<RaceCheckpoint>());
  }
}

// Hands out a copy. Without a folder it logs an error but still returns the gates already known.
std::vector<engine::Ref<RaceCheckpoint>> RaceTrack::Checkpoints() {
  if (!checkpointHierarchy) {
    engine::log::Error("RaceTrack - No CheckpointHierarchy Set");
  } else if (m_checkpoints.empty()) {
    ReadGatesFromHierarchy();
  }
  return m_checkpoints;
}

float RaceTrack::Length() const {
  const engine::CameraPath* path = raceTrackPath.TryGet();
  return path ? path->length() : 0.0f;
}

void RaceTrack::HideCheckpoints() {
  for (const auto& gate : Checkpoints()) {
    if (gate) gate->object().SetActive(false);
  }
}

void RaceTrack::BuildTrack() {
  if (checkpointDistribution == CheckpointDistribution::Procedural) {
    BuildProceduralTrack();
  } else {
    BuildTrackConstantInerval();
  }
}

// Needs raceTrackPath to be set, as do both ways of laying out a track.
RaceTrack::PathSamplePoint RaceTrack::PointAt(float position) const {
  return PathSamplePoint(position, raceTrackPath->GetPathPosition(position),
                         raceTrackPath->GetPathDirection(position));
}

void RaceTrack::BuildTrackConstantInerval() {
  std::vector<PathSamplePoint> points;
  const int n = numberOfCheckpoints;
  for (int i = 0; i < n; ++i) {
    const float at = static_cast<float>(i) / static_cast<float>(n);
    const float next = static_cast<float>(i + 1) / static_cast<float>(n);
    const glm::vec3 here = raceTrackPath->GetPathPosition(at);
    // The direction is the straight line to the next position, not the path's tangent, so each
    // gate faces the following one and the last faces the path's end.
    points.emplace_back(at, here, raceTrackPath->GetPathPosition(next) - here);
  }
  BuildTrack(points);
}

void RaceTrack::BuildProceduralTrack() {
  std::vector<PathSamplePoint> points = SamplePointsByDeviation();
  engine::log::Info("BuildRaceTrackDeviation: Points Found: {}", points.size());
  BuildTrack(points);
}

std::vector<RaceTrack::PathSamplePoint> RaceTrack::SamplePointsByDeviation() const {
  // The first two candidates both sit at the start; the last inner one two samples short.
  std::vector<PathSamplePoint> candidates{PointAt(0)};
  // With 100 samples this gives 101 candidates: 0, 0, 0.01 and so on up to 0.98, then 1.
  for (int k = 1; k < samples; ++k) {
    candidates.push_back(PointAt(static_cast<float>(k - 1) / static_cast<float>(samples)));
  }
  candidates.push_back(PointAt(1));

  std::vector<PathSamplePoint> result{candidates.front()};
  for (std::size_t j = 1; j + 1 < candidates.size(); ++j) {
    const float angle = DegreesBetween(candidates[j].direction, candidates[j + 1].direction);
    // Measured from the last point kept, not the last one tried, so short steps add up until a
    // limit is passed.
    const float distance = glm::distance(result.back().worldPos, candidates[j].worldPos);
    // With the default limits, a 15 degree bend 0.5 units after the last gate is skipped, while
    // the same bend at 2 units gets a gate. On a straight, a gate comes once the distance exceeds
    // 10.
    if ((distance > minInterval && angle > maxDeviation) || distance > maxInterval) {
      result.push_back(candidates[j]);
    }
  }
  // The path's end is kept even when it lies closer than minInterval to the point before.
  result.push_back(candidates.back());
  // Draws the points as found, before smoothing moves them.
  DebugDrawSamplePoints(result);
  return AveragePoints(std::move(result), smoothIterations);
}

void RaceTrack::PrintPositions(const std::vector<float>& positions) const {
  engine::log::Info("PrintPositions {}", positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    engine::log::Info("Pos: {} Percentage: {}", i, positions[i]);
  }
}

void RaceTrack::DebugDrawSamplePoints(const std::vector<PathSamplePoint>& points) const {
  constexpr float kDebugSeconds = 30;
  // Adding to i instead of subtracting from size() keeps an empty list from wrapping around to a
  // huge unsigned bound.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    engine::DebugLines::Line(points[i].worldPos, points[i + 1].worldPos, engine::Color::green,
                             kDebugSeconds);
  }
}

// Evens out the spacing by moving each inner point to the middle of its neighbours; the first two
// and last two stay put. For positions 0, 0.1, 0.2, 0.5, 1, only the third moves, to (0.1 + 0.5) /
// 2 = 0.3. Its pose is still that of 0.2 after one pass and reaches 0.3 after the second.
std::vector<RaceTrack::PathSamplePoint> RaceTrack::AveragePoints(
    std::vector<PathSamplePoint> points, int iterations) const {
  if (points.size() < kSmoothableLength) return points;
  for (int pass = 0; pass < iterations; ++pass) {
    // Neighbours are read from this copy; reading values already moved in this pass would make the
    // result depend on the direction of the loop.
    const std::vector<PathSamplePoint> before = points;
    for (std::size_t k = 2; k + 2 < points.size(); ++k) {
      const float previous = before[k].positionOnSpline;
      points[k].positionOnSpline =
          (before[k - 1].positionOnSpline + before[k + 1].positionOnSpline) * 0.5f;
      // The pose follows the parameter of the pass before, so it lags one pass behind.
      points[k].worldPos = raceTrackPath->GetPathPosition(previous);
      points[k].direction = raceTrackPath->GetPathDirection(previous);
    }
  }
  return points;
}

void RaceTrack::BuildTrack(const std::vector<PathSamplePoint>& points) {
  if (points.empty() || !checkPointPrefab) return;
  // Shares are taken of the stretch between first and last gate, so they add up to 1 over a lap.
  // Four even gates span 0.75: looking forward, the first three get 0.25 / 0.75 = 1/3 and the last
  // gets 0; looking backward, the first gets 0. A single gate has no span and gets 0.
  const float span = points.back().positionOnSpline - points.front().positionOnSpline;
  auto share = [&](float from, float to) { return span != 0 ? (to - from) / span : 0.0f; };
  engine::World& world = engine::World::Get();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PathSamplePoint& point = points[i];
    engine::SceneObject& copy = world.Instantiate(*checkPointPrefab, checkpointHierarchy.TryGet());
    copy.SetPosition(point.worldPos);
    // LookAt takes a point in the world, so the direction is added to the position.
    copy.LookAt(point.worldPos + point.direction);
    RaceCheckpoint* gate = copy.GetComponent<RaceCheckpoint>();
    if (gate) {
      const bool forward = coverageCalculation == CoverageCalculation::ForwardLooking;
      if (forward) {
        gate->coverage = i + 1 < points.size()
                             ? share(point.positionOnSpline, points[i + 1].positionOnSpline)
                             : 0.0f;
      } else {
        gate->coverage =
            i > 0 ? share(points[i - 1].positionOnSpline, point.positionOnSpline) : 0.0f;
      }
    }
    m_checkpoints.emplace_back(gate);
  }
}

// Destroys the gates listed in m_checkpoints and leaves other children of the folder alone, unlike
// ClearTrack, which empties the folder.
void RaceTrack::DestroyTrack() {
  for (const auto& gate : m_checkpoints) {
    if (gate) gate->object().DestroyImmediate();
  }
  m_checkpoints.clear();
}

// Removes the first child until none is left, since the list shrinks with each one destroyed and a
// rising index would skip some. Emptying m_checkpoints makes the next Checkpoints() call read the
// folder again.
void RaceTrack::ClearTrack() {
  if (engine::SceneObject* folder = checkpointHierarchy.TryGet()) {
    while (folder->childCount() > 0) folder->child(0).DestroyImmediate();
  }
  m_checkpoints.clear();
}

}  // namespace game
