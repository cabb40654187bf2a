#pragma once

// A race track: gates placed along a spline path, either at a constant interval or where the
// path bends, each with the share of the track it accounts for. A track is either built in the
// scene beforehand or built by its race when its gate folder is empty.
//
// | operation (by name) | effect                                   |
// |---------------------|------------------------------------------|
// | BuildTrack          | places the gates                         |
// | HideCheckpoints     | switches every gate off                  |
// | ClearTrack          | destroys the gates under the gate folder |

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class CameraPath;
}

namespace game {

class RaceCheckpoint;

class RaceTrack : public engine::Component {
 public:
  enum class CheckpointDistribution { Constant = 0, Procedural = 1 };
  enum class CoverageCalculation { ForwardLooking = 0, BackwardLooking = 1 };

  /// A place on the path: its normalised position 0..1, direction and world position.
  struct PathSamplePoint {
    PathSamplePoint() = default;
    PathSamplePoint(float position, glm::vec3 world, glm::vec3 heading)
        : positionOnSpline(position), direction(heading), worldPos(world) {}
    float positionOnSpline = 0;
    glm::vec3 direction{0};
    glm::vec3 worldPos{0};
  };

  CheckpointDistribution checkpointDistribution = CheckpointDistribution::Constant;
  CoverageCalculation coverageCalculation = CoverageCalculation::ForwardLooking;
  int numberOfCheckpoints = 0;  ///< Gates of a constant-interval track.
  float minInterval = 1;        ///< World units between two bend gates at least.
  float maxInterval = 10;       ///< World units after which a gate is placed anyway.
  float maxDeviation = 10;      ///< Degrees of turn between two samples that make a bend.
  int samples = 100;
  int smoothIterations = 2;
  engine::Ref<engine::CameraPath> raceTrackPath;
  engine::Ref<engine::SceneObject> checkPointPrefab;  ///< Gate template with a RaceCheckpoint.
  engine::Ref<engine::SceneObject> checkpointHierarchy;
  std::vector<engine::Ref<RaceCheckpoint>> m_checkpoints;

  bool IsTrackAlreadyBuilt() const;
  /// The gates in track order, read from the gate folder when none are known yet.
  std::vector<engine::Ref<RaceCheckpoint>> Checkpoints();
  int CheckpointCount() { return static_cast<int>(Checkpoints().size()); }
  float Length() const;

  void HideCheckpoints();
  void BuildTrack();
  void BuildTrack(const std::vector<PathSamplePoint>& points);
  void BuildProceduralTrack();
  void BuildTrackConstantInerval();
  std::vector<PathSamplePoint> SamplePointsByDeviation() const;
  std::vector<PathSamplePoint> AveragePoints(std::vector<PathSamplePoint> points,
                                             int iterations) const;
  void DestroyTrack();
  void ClearTrack();
  // Track-building tools for level authors.
  std::vector<PathSamplePoint> GetPoints() const { return SamplePointsByDeviation(); }
  float CalculateWeight(const std::vector<PathSamplePoint>&, int) const { return 0; }
  void PrintPositions(const std::vector<float>& positions) const;
  /// Green lines between consecutive samples, for half a minute.
  void DebugDrawSamplePoints(const std::vector<PathSamplePoint>& points) const;

  static void Describe(engine::Type<RaceTrack>& type);

 protected:
  void OnCreate() override;

 private:
  PathSamplePoint PointAt(float position) const;
  void ReadGatesFromHierarchy();
};
ENUM_NAMES(RaceTrack::CheckpointDistribution, Constant, Procedural);
ENUM_NAMES(RaceTrack::CoverageCalculation, ForwardLooking, BackwardLooking);

}  // namespace game
