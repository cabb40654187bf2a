/*
 * Lays a grid of flat cells over the top of a collider's bounds and puts ice where something
 * crosses a cell, plus some at random elsewhere. PlaceICE makes the group, has BuildGridPointArray
 * fill the cells, and tests each with AABBCrossLinecast. PlaceDecalAtGridpoint then picks a spot
 * inside the cell, and PlaceDecal creates the piece under the latest group.
 */
#include "game/world/effects/place_ice_decals_physics_grid_cast.h"

#include "engine/math/rotation.h"
#include "engine/math/vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

namespace {

constexpr float kCellHalfHeight = 0.05f;

}  // namespace

void PlaceIceDecalsPhysicsGridCast::Describe(engine::Type<PlaceIceDecalsPhysicsGridCast>& type) {
  using C = PlaceIceDecalsPhysicsGridCast;
  type.Field("subdivisions", &C::subdivisions, "cells per side")
      .Field("heightOffset", &C::heightOffset, "units")
      .Field("placeRandom", &C::placeRandom)
      .Field("randomFloatingIceProbability", &C::randomFloatingIceProbability)
      .Field("layerMask", &C::layerMask, "layer bits")
      .Field("DecalPrefab", &C::DecalPrefab, "template")
      .Field("minScale", &C::minScale)
      .Field("maxScale", &C::maxScale)
      .Operation("PlaceICE", &C::PlaceICE);
}
REGISTER_COMPONENT(PlaceIceDecalsPhysicsGridCast, engine::Component);

engine::Bounds PlaceIceDecalsPhysicsGridCast::CreateGridCell(glm::vec3 worldPos, glm::vec3 size) {
  engine::Bounds cell;
  cell.center = worldPos;
  cell.extents = size * 0.5f;
  return cell;
}

// The old cells are dropped first, so zero subdivisions leave an empty grid and PlaceICE places
// nothing.
void PlaceIceDecalsPhysicsGridCast::BuildGridPointArray(const engine::Bounds& gridBounds) {
  m_gridPointArray.clear();
  const int s = static_cast<int>(subdivisions);
  if (s <= 0) return;
  const glm::vec3 lo = gridBounds.center - gridBounds.extents;
  const glm::vec3 size = gridBounds.extents * 2.0f;
  // All cells share this height, and the casts run level along it, so heightOffset decides which
  // colliders they can meet.
  const float top = gridBounds.center.y + gridBounds.extents.y + heightOffset;
  const float n = static_cast<float>(s);
  // The count grows with the square of subdivisions: 20 a side means 400 cells, each with up to
  // four casts.
  m_gridPointArray.resize(static_cast<std::size_t>(s) * s);
  for (int i = 0; i < s; ++i) {
    for (int j = 0; j < s; ++j) {
      // The half puts the point mid-cell: a side of 100 from 0 in 4 parts gives 12.5, 37.5, 62.5
      // and 87.5.
      const glm::vec3 centre{lo.x + (i + 0.5f) * size.x / n, top, lo.z + (j + 0.5f) * size.z / n};
      m_gridPointArray[static_cast<std::size_t>(i) * s + j] =
          CreateGridCell(centre, {size.x / n, 2 * kCellHalfHeight, size.z / n});
    }
  }
}

// A hit from either end counts; the reverse cast runs just when the first one misses.
bool PlaceIceDecalsPhysicsGridCast::TwoWayLineCast(glm::vec3 start, glm::vec3 end,
                                                   std::uint32_t mask) {
  return engine::Physics::Linecast(start, end, mask) || engine::Physics::Linecast(end, start, mask);
}

// The cell is probed along its two diagonals at centre height. A collider that touches neither
// line goes unnoticed, so finer subdivisions find smaller objects.
bool PlaceIceDecalsPhysicsGridCast::AABBCrossLinecast(const engine::Bounds& box,
                                                      std::uint32_t mask) const {
  const glm::vec3 lo = box.center - box.extents;
  const glm::vec3 hi = box.center + box.extents;
  const float y = box.center.y;
  return TwoWayLineCast({lo.x, y, lo.z}, {hi.x, y, hi.z}, mask) ||
         TwoWayLineCast({hi.x, y, lo.z}, {lo.x, y, hi.z}, mask);
}

void PlaceIceDecalsPhysicsGridCast::PlaceICE() {
  engine::World& world = engine::World::Get();
  // Each call starts a new group, and it stays in the scene even if there is no collider or no ice
  // is placed.
  m_prefabGroupParent = &world.CreateObject("Floating Ice for " + object().name());
  const engine::Collider* area = GetComponent<engine::Collider>();
  if (!area) return;
  BuildGridPointArray(area->bounds());
  engine::Random& random = world.random();
  // A cell with a hit gets its piece whatever placeRandom says; the probability applies to the
  // rest.
  for (const engine::Bounds& cell : m_gridPointArray) {
    // The random draw is made only where the cast misses.
    if (AABBCrossLinecast(cell, layerMask) ||
        (placeRandom && random.Range(0.0f, 1.0f) < randomFloatingIceProbability))
      PlaceDecalAtGridpoint(cell);
  }
}

void PlaceIceDecalsPhysicsGridCast::PlaceDecalAtGridpoint(const engine::Bounds& gridpoint) {
  engine::Random& random = engine::World::Get().random();
  // Extents are half sizes, so the shift is at most half a cell and the piece's origin stays
  // within its own cell: extents of 12.5 allow 12.5 either way.
  const float dx = random.Range(-0.5f, 0.5f) * gridpoint.extents.x * 2;
  const float dz = random.Range(-0.5f, 0.5f) * gridpoint.extents.z * 2;
  PlaceDecal(gridpoint.center + glm::vec3(dx, 0, dz));
}

void PlaceIceDecalsPhysicsGridCast::PlaceDecal(glm::vec3 worldPos) {
  engine::SceneObject* prefab = DecalPrefab.TryGet();
  // Without a prefab nothing is created or counted, though the draws for the position have been
  // made by then.
  if (!prefab) return;
  engine::World& world = engine::World::Get();
  engine::Random& random = world.random();
  const float turn = random.Range(0.0f, 360.0f);
  engine::SceneObject& ice =
      world.Instantiate(*prefab, worldPos, engine::AngleAxis(turn, {0, 1, 0}));
  // The drawn number becomes the length of the scale vector, not the scale of each axis.
  ice.SetLocalScale(engine::Normalized(prefab->localScale()) * random.Range(minScale, maxScale));
  if (engine::SceneObject* group = m_prefabGroupParent.TryGet()) ice.SetParent(group);
  ++m_prefabsPlaced;
}

}  // namespace game
