/*
 * Checks two ways of placing ice: scattering over the bounds of a trigger box, and casting a grid
 * to find where land meets the area. The scattering runs on activation, so those fields start
 * inactive and are switched on once templates, and for the log test layer names, are in place. The
 * grid is started by calling PlaceICE.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "game/world/effects/place_ice_decals_bounds.h"
#include "game/world/effects/place_ice_decals_physics_grid_cast.h"

namespace game {
namespace {

TEST(PlaceIceDecalsTest, FillsEveryCandidatePointOfTheRoundedRowsWhenCertain) {
  struct Case {
    float depth;
    int rows;
  };
  // Candidate points lie 250 apart, so these depths give 4, 4.5 and 5.5 rows. Halves round to the
  // even number, hence 4, 4 and 6; rounding halves up would make the second case 5.
  for (const Case c : {Case{1000, 4}, Case{1125, 4}, Case{1375, 6}}) {
    SCOPED_TRACE(c.depth);
    engine::TestScene scene(
        "- {name: Environment}\n"
        "- name: Field\n"
        "  active: false\n"
        "  components:\n"
        "    - BoxCollider: {isTrigger: true, size: [500, 10, " +
        std::to_string(c.depth) +
        "]}\n"
        "    - PlaceIceDecalsBounds: {icePrefab: {template: Floe}, randomFloatingIceProbability: 1,"
        " environmentHierarchy: /Environment, minScale: 1, maxScale: 1}\n");
    scene.AddTemplate("Floe", "{name: Floe}");
    scene.Build();
    scene["Field"].SetActive(true);
    const auto& ice = *scene["Field"].GetComponent<PlaceIceDecalsBounds>();
    // A probability of 1 removes chance from the result, so the count is exactly rows × 2 columns,
    // such as 6 × 2 = 12 for the last case.
    EXPECT_EQ(ice.objectsPlaced(), c.rows * 2);  // x = -250 and 0
    ASSERT_NE(ice.group(), nullptr);
    EXPECT_EQ(ice.group()->childCount(), static_cast<std::size_t>(c.rows * 2));
  }
}

TEST(PlaceIceDecalsTest, NothingPlacedLeavesNoGroupAndTheGridFindsTheShore) {
  engine::TestScene scene(R"(
- {name: Environment}
- name: Calm
  active: false
  components: [BoxCollider: {isTrigger: true, size: [500, 10, 1000]},
               PlaceIceDecalsBounds: {icePrefab: {template: Floe}, placeRandom: false,
                                      environmentHierarchy: /Environment}]
- {name: Rock, layer: 8, position: [12, 0, 12], components: [BoxCollider: {size: [4, 40, 4]}]}
- name: Bay
  components: [BoxCollider: {isTrigger: true, size: [40, 2, 40]},
               PlaceIceDecalsPhysicsGridCast: {subdivisions: 4, heightOffset: -1, layerMask: 256,
                                               DecalPrefab: {template: Floe}}]
)");
  scene.AddTemplate("Floe", "{name: Floe}");
  scene.Build();
  scene["Calm"].SetActive(true);
  // The group object is created only when something is placed, so an empty run leaves no child
  // under Environment.
  EXPECT_EQ(scene["Environment"].childCount(), 0u);

  auto& grid = *scene["Bay"].GetComponent<PlaceIceDecalsPhysicsGridCast>();
  // Four subdivisions of a 40-wide box make cells of 10. The rock covers 10 to 14 on both axes and
  // so falls into one cell. Mask 256 is 1 << 8, the rock's layer, which keeps the Bay's own
  // trigger out of the result.
  grid.PlaceICE();
  EXPECT_EQ(grid.prefabsPlaced(), 1);  // only the cell over the rock
}

TEST(PlaceIceDecalsTest, TheLogNamesTheLayerWhoseNumberIsTheMask) {
  engine::TestScene scene(R"(
- {name: Environment}
- name: Shore
  active: false
  components: [BoxCollider: {isTrigger: true, size: [500, 10, 1000]},
               PlaceIceDecalsBounds: {icePrefab: {template: Floe}, placeRandom: false,
                                      layerMask: 4, environmentHierarchy: /Environment}]
)");
  scene.AddTemplate("Floe", "{name: Floe}");
  scene.Build();
  engine::CollisionMatrix& matrix = engine::Physics::collisionMatrix();
  // The collision matrix is shared by the whole process, so it is copied here and put back after
  // the activation; otherwise later tests would see these layer names.
  const engine::CollisionMatrix saved = matrix;
  // The names are listed by layer number, which puts Water at 4, the same number as the layerMask
  // in the scene.
  matrix.LoadText("layers: [Default, '', '', '', Water]\n");
  std::vector<std::string> lines;
  // The sink holds a reference to `lines`, so it must be removed before that vector goes away.
  // Messages are copied because a string_view does not own its text.
  const auto sink = engine::log::AddSink(
      [&](engine::log::Level, std::string_view message) { lines.emplace_back(message); });
  scene["Shore"].SetActive(true);
  engine::log::RemoveSink(sink);
  matrix = saved;
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.ends_with("intersets with layer : Water");
                         }),
            lines.end());
}

}  // namespace
}  // namespace game
