/*
 * Feeds trigger events to a PlayerCollisionWarning by hand and follows the one text it shows. The
 * component keeps a list of the objects inside its zone. A tick brings the text up while the list
 * has entries and takes it down once it is empty, and disabling the component removes the text
 * without waiting for a tick.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/testing/test_scene.h"
#include "game/world/ships/player_collision_warning.h"

namespace game {
namespace {

using engine::TestScene;

// A danger zone with its warning text, and two boats far off that the tests move in by hand.
constexpr const char* kZone = R"(
- {name: GUISystem, components: [GUISystem: {}]}
- name: Zone
  components:
    - BoxCollider: {isTrigger: true}
    - InstantiateIngameText: {inGameTextPrefab: {template: Text}, textToDisplay: [PULL UP],
                            displayTime: 60}
    - PlayerCollisionWarning: {nameOfAudioItem: Horn}
- {name: A, position: [500, 0, 0], components: [RigidBody: {isKinematic: true}, BoxCollider]}
- {name: B, position: [-500, 0, 0], components: [RigidBody: {isKinematic: true}, BoxCollider]}
)";

TEST(PlayerCollisionWarningTest, ShowsOneTextWhileAnythingIsInsideAndDropsWhatWentInactive) {
  TestScene scene(kZone);
  scene.AddTemplate("Text", R"({name: Text, components: [UILabel: {}, IngameText: {}]})");
  scene.Build();
  auto& warning = *scene["Zone"].GetComponent<PlayerCollisionWarning>();
  auto enter = [&](const char* who) {
    // Calls the trigger handler directly, so the boats can stay 500 units away and physics plays
    // no part.
    engine::ComponentAccess::TriggerEnter(warning, *scene[who].GetComponent<engine::BoxCollider>());
  };
  enter("A");
  enter("B");
  scene.RunTicks(1);
  ASSERT_NE(warning.shownText(), nullptr);
  // A Ref is kept so the check further down can accept either a destroyed text or an inactive one.
  const engine::Ref<engine::SceneObject> text(warning.shownText());
  scene.RunTicks(1);
  EXPECT_EQ(warning.shownText(), text.TryGet());

  // No exit is sent for A. The component has to drop the inactive object itself, or the text would
  // stay up for good.
  scene["A"].SetActive(false);
  engine::ComponentAccess::TriggerExit(warning, *scene["B"].GetComponent<engine::BoxCollider>());
  scene.RunTicks(1);
  EXPECT_TRUE(warning.objectsWithinCollisionZone.empty());
  EXPECT_EQ(warning.shownText(), nullptr);
  EXPECT_TRUE(!text || !text->active());  // back to the interface's pool

  enter("B");
  scene.RunTicks(1);
  ASSERT_NE(warning.shownText(), nullptr);
  warning.SetEnabled(false);
  EXPECT_EQ(warning.shownText(), nullptr);
  // B never left the zone, so the text returns after a tick without a new enter event.
  warning.SetEnabled(true);
  scene.RunTicks(1);
  EXPECT_NE(warning.shownText(), nullptr);
}

}  // namespace
}  // namespace game
