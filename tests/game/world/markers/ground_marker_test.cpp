/*
 * Builds a quay, a marker, a foot and a pole, then checks after one tick where the ground and
 * vertical parts stand.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_scene.h"
#include "game/world/markers/ground_marker.h"
#include "game/world/markers/scale_to_fit_positions.h"

namespace game {
namespace {

// Mask 256 is bit 8, the quay's layer. The quay is centred at 5 and 10 high, so its top is at 10.
TEST(GroundMarker, AGroundMarkerStandsItsPoleFromTheGroundToItsFloatingPart) {
  engine::TestScene scene(R"(
- {name: Quay, layer: 8, position: [0, 5, 0], scale: [100, 10, 100], components: [BoxCollider]}
- name: Marker
  position: [0, 60, 0]
  components: [GroundMarker: {raycastMask: 256, groundElements: /Foot, verticalElements: /Pole,
                              matchPlayer: false}]
- {name: Foot}
- name: Pole
  components: [ModelRenderer: {model: props/crate}, ScaleToFitPositions: {meshRenderer: /Pole}]
)");
  scene.Build();
  scene.RunTicks(1);
  EXPECT_NEAR(scene["Foot"].position().y, 11, 1e-3);  // the quay's top and the offset of 1
  EXPECT_NEAR(scene["Marker"].GetComponent<GroundMarker>()->floatingElementsPosition().y, 111,
              1e-3);
  EXPECT_NEAR(scene["Pole"].position().y, (11 + 60) / 2.0f, 1e-3);
  // The pole's z axis points up, so z scale sets its height: 60 - 11 = 49.
  EXPECT_NEAR(scene["Pole"].localScale().z, 49 / 3.1f, 0.05f);  // a crate is about 3.1 deep
  EXPECT_NEAR(scene["Pole"].forward().y, 1, 1e-3);
}

}  // namespace
}  // namespace game
