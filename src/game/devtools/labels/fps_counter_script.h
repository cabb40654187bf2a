#pragma once

// A HUD label with the pictures shown each second, measured against the wall clock over each
// `frequency` seconds (ticks would always give 60). In developer builds it counts from its
// start; elsewhere it switches its object off as it starts.

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class UILabel;
}

namespace game {

class FPSCounterScript : public engine::Component {
 public:
  engine::Ref<engine::UILabel> counterLabel;
  float frequency = 1;  ///< Seconds of each measurement.
  std::string fps;      ///< The text shown.

  int _frameRateCurrent = 0;
  float _frameRateMax = 0;
  float _frameRateMin = 9999999;
  std::array<float, 10> m_frameRateSamples{};
  float averageFrameRate = 0;
  int m_currentSampleIndex = 0;
  int FramesPerSec = 0;

  /// The mean of the ten samples.
  float GetAverageFrameRate() const;

  static void Describe(engine::Type<FPSCounterScript>& type);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine FPS();
};

}  // namespace game
