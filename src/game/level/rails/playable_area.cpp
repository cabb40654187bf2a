#include "game/level/rails/playable_area.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/enemies/units/ai_unit.h"
#include "game/level/registry/level_systems.h"
#include "game/level/stats/level_stats.h"

namespace game {

namespace {
// Only the last few enemies of a level are let go when they head home.
constexpr std::size_t kMostEnemiesLetGo = 2;
}  // namespace

void PlayableArea::Describe(engine::Type<PlayableArea>& type) {
  type.Field("turnBackDistance", &PlayableArea::turnBackDistance, "units")
      .Field("edgeWarning", &PlayableArea::edgeWarning);
}
REGISTER_COMPONENT(PlayableArea, engine::Component);

void PlayableArea::OnCreate() {
  _collider = GetComponent<engine::Collider>();
  FitEdgeWarning();
}

// Four boxes, one along each side, reaching from the sea to the top of the area; the warning's
// own colliders are reused and any missing are added.
void PlayableArea::FitEdgeWarning() {
  engine::SceneObject* zone = edgeWarning.TryGet();
  if (!zone || turnBackDistance <= 0 || !_collider) return;
  const engine::Bounds area = Bounds();
  const glm::vec3 lo = area.center - area.extents;
  const glm::vec3 hi = area.center + area.extents;
  const float w = std::min(turnBackDistance, std::min(area.extents.x, area.extents.z));
  const float height = hi.y - std::min(lo.y, 0.0f);
  const float middle = (hi.y + std::min(lo.y, 0.0f)) / 2;
  const glm::vec3 size = hi - lo;
  const std::array<std::pair<glm::vec3, glm::vec3>, 4> bands{{
      {{lo.x + w / 2, middle, area.center.z}, {w, height, size.z}},
      {{hi.x - w / 2, middle, area.center.z}, {w, height, size.z}},
      {{area.center.x, middle, lo.z + w / 2}, {size.x, height, w}},
      {{area.center.x, middle, hi.z - w / 2}, {size.x, height, w}},
  }};
  std::vector<engine::BoxCollider*> boxes = zone->GetComponents<engine::BoxCollider>();
  while (boxes.size() < bands.size()) boxes.push_back(&zone->AddComponent<engine::BoxCollider>());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto& [center, extent] = bands[i];
    boxes[i]->isTrigger = true;
    boxes[i]->center = zone->InverseTransformPoint(center);
    // Each world axis of the band as it lies in the warning's own frame, so that a moved, turned
    // or scaled warning still covers the band.
    glm::vec3 size{0};
    for (int axis = 0; axis < 3; ++axis) {
      glm::vec3 along{0};
      along[axis] = extent[axis];
      size += glm::abs(zone->InverseTransformVector(along));
    }
    boxes[i]->size = size;
  }
}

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
