/*
 * Measures the rate of drawn pictures over stretches of wall-clock time and shows it. Start either
 * switches the object off or launches the FPS routine, which loops and refreshes the text, the
 * extremes and the mean. Update copies the latest text to the label, repeating it between
 * measurements.
 */
#include "game/devtools/labels/fps_counter_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/math/rounding.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_label.h"
#include "game/core/config/ql_config.h"

namespace game {

void FPSCounterScript::Describe(engine::Type<FPSCounterScript>& type) {
  type.Field("counterLabel", &FPSCounterScript::counterLabel, "the label written to")
      .Field("frequency", &FPSCounterScript::frequency, "seconds of each measurement");
}
REGISTER_COMPONENT(FPSCounterScript, engine::Component);

// Slots not yet written count as zero: after a single sample of 60 the mean is 6.
float FPSCounterScript::GetAverageFrameRate() const {
  return std::accumulate(m_frameRateSamples.begin(), m_frameRateSamples.end(), 0.0f) /
         static_cast<float>(m_frameRateSamples.size());
}

void FPSCounterScript::Start() {
  if (!QLConfig::DevelopmentBuild) {
    object().SetActive(false);
    return;
  }
  StartRoutine(FPS());
}

void FPSCounterScript::Update() {
  if (engine::UILabel* label = counterLabel.TryGet()) label->SetText(fps);
}

engine::Routine FPSCounterScript::FPS() {
  for (;;) {
    const std::int64_t pictures = engine::Renderer::picturesDrawn();
    const double started = engine::Time::wallClock();
    // The lower bound keeps a real wait in the loop when frequency is zero or negative.
    co_await engine::RealSeconds(std::max(frequency, 0.01f));
    // The wait can overrun, so the rate uses the time that really passed: 63 pictures in 1.05
    // seconds give 60.
    const double seconds = engine::Time::wallClock() - started;
    const float rate =
        seconds > 0
            ? static_cast<float>(static_cast<double>(engine::Renderer::picturesDrawn() - pictures) /
                                 seconds)
            : 0.0f;
    fps = fmt::format("{}", rate);
    _frameRateCurrent = engine::RoundToInt(rate);
    FramesPerSec = _frameRateCurrent;
    _frameRateMax = std::max(_frameRateMax, rate);
    _frameRateMin = std::min(_frameRateMin, rate);
    m_frameRateSamples[static_cast<std::size_t>(m_currentSampleIndex)] = rate;
    // After slot 9 the index returns to 0, so the oldest sample is overwritten next.
    m_currentSampleIndex = (m_currentSampleIndex + 1) % static_cast<int>(m_frameRateSamples.size());
    averageFrameRate = GetAverageFrameRate();
  }
}

}  // namespace game
