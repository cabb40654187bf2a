/*
 * Rewrites its label at every update with the level's play time in rounded seconds.
 */
#include "game/devtools/labels/debug_level_time.h"

#include <fmt/format.h>

#include "engine/math/rounding.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_label.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

void DebugLevelTime::Describe(engine::Type<DebugLevelTime>&) {}
REGISTER_COMPONENT(DebugLevelTime, engine::Component);

void DebugLevelTime::OnCreate() {
  label_ = engine::Ref<engine::UILabel>(GetComponent<engine::UILabel>());
}

void DebugLevelTime::Update() {
  engine::UILabel* label = label_.TryGet();
  // The stats are asked for anew each time instead of being kept; while there are none, the label
  // holds its last text.
  const LevelStats* stats = LevelSystems::LevelStats();
  if (label && stats) label->SetText(fmt::format("{}", engine::RoundToInt(stats->levelPlayTime)));
}

}  // namespace game
