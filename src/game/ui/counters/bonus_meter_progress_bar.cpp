/*
 * Works out a target from the score multiplier and its cool-down in each frame, then moves the
 * progress bar to it: at once when rising, by a fraction of the gap when falling.
 */
#include "game/ui/counters/bonus_meter_progress_bar.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_progress_bar.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring/scoring_multiplier_system.h"
#include "game/progress/scoring_system.h"

namespace game {

namespace {
constexpr float kFallPerFrame = 0.2f;  // of the gap to a lower target
}

void BonusMeterProgressBar::Describe(engine::Type<BonusMeterProgressBar>& type) {
  type.Field("DisplayMode", &BonusMeterProgressBar::DisplayMode);
}
REGISTER_COMPONENT(BonusMeterProgressBar, engine::Component);

void BonusMeterProgressBar::OnEnable() {
  if (auto* bar = object().GetComponent<engine::UIProgressBar>()) bar->SetValueSilently(0);
}

void BonusMeterProgressBar::Update() {
  auto* bar = object().GetComponent<engine::UIProgressBar>();
  ScoringSystem* scoring = GameSystems::ScoringSystem();
  if (!bar || !scoring) return;
  float previous = bar->value();
  int multiplier = scoring->ScoringMultiplier();
  ScoringMultiplierSystem* coolDown = scoring->scoringMultiplierSystem.TryGet();
  float cycle = coolDown ? coolDown->coolDownCycleReminingPercent / 100.0f : 0;
  float target = 0;
  // At a multiplier of 1 the target stays 0, and the bar sinks to empty.
  if (multiplier != 1) {
    int most = scoring->MaxMultiplier();
    // In Total, multiplier 3 with half a cycle left and a maximum of 5 gives (0.5 + 3 - 2) / 5 =
    // 0.3. The test of most avoids a division by zero.
    target = DisplayMode == Mode::Cycle
                 ? cycle
                 : (most > 0 ? (cycle + static_cast<float>(multiplier) - 2) / most : 0);
  }
  // From 1.0 towards 0.5 the bar goes to 0.9, then 0.82. The step is per frame, so the speed of
  // the fall depends on the frame rate.
  if (target < previous) target = previous + (target - previous) * kFallPerFrame;
  if (target != previous) bar->SetValueSilently(target);
}

}  // namespace game
