#include "game/level/rails/playable_area.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

namespace {
// Only the last few enemies of a level are let go when they head home.
constexpr std::size_t kMostEnemiesLetGo = 2;
}  // namespace

void PlayableArea::Describe(engine::Type<PlayableArea>&) {}
REGISTER_COMPONENT(PlayableArea, engine::Component);

void PlayableArea::OnCreate() { _collider = GetComponent<engine::Collider>(); }

engine::Bounds PlayableArea::Bounds() const {
  return _collider ? _collider->bounds() : engine::Bounds{};
}

void PlayableArea::Update() {
  if (!m_interwalUpdateHelper.ShoudlWeExecuteThisFrameForInterwal(kScanInterval)) return;
  if (!GameSystems::isReady || !LevelSystems::isReady) return;
  ScanEnemies();
}

void PlayableArea::ScanEnemies() {
  enemiesWithinArea.clear();
  enemiesReturningToBase.clear();
  const LevelStats* stats = LevelSystems::LevelStats();
  if (!stats) return;
  const engine::Bounds area = Bounds();
  for (const engine::Ref<engine::SceneObject>& enemy : stats->activeEnemies)
    if (enemy && area.Contains(enemy->position())) enemiesWithinArea.push_back(enemy);
  if (enemiesWithinArea.empty() || enemiesWithinArea.size() > kMostEnemiesLetGo) return;
  for (const engine::Ref<engine::SceneObject>& enemy : enemiesWithinArea) {
    // A turret has no unit to send home: it never counts as returning.
    const AIUnit* unit = enemy->GetComponent<AIUnit>();
    if (unit && unit->state == AIUnit::State::ReturningToBase)
      enemiesReturningToBase.push_back(enemy);
  }
  std::erase_if(enemiesWithinArea, [this](const engine::Ref<engine::SceneObject>& enemy) {
    return std::find(enemiesReturningToBase.begin(), enemiesReturningToBase.end(), enemy) !=
           enemiesReturningToBase.end();
  });
}

}  // namespace game
