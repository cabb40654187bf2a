/*
 * Builds small scenes from YAML text and checks how destructible objects lose health, report hits,
 * break, and come back when switched on again. Most tests go through the Rock fixture, which
 * spawns one rock into a level, counts its events and hands out raw pointers that the scene owns.
 * The last test drives collision damage by passing hand-made contacts to the component, so no
 * physics step is needed. Expected values follow from the small health numbers in the templates,
 * so a change to those numbers must be carried through the assertions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/test_scene.h"
#include "game/world/objects/collision_damage.h"
#include "game/world/objects/destructible_object.h"
#include "game/world/transforms/constrain_to_transform.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

constexpr const char* kLevel = R"(
- {name: LevelSystems, components: [LevelSystems]}
- {name: LevelObjects, components: [LevelObjectsHierarchy]}
)";

// A rock of 4 health, with a visible part, a target volume and an explosion.
std::string RockTemplate(const std::string& fields) {
  // The text in fields lands inside the component's own map. When it is empty the map ends in a
  // trailing comma, which YAML flow maps allow. Mesh and Volume must match the children's names,
  // since the tests look them up by those names.
  return R"(
name: Rock
tag: DestructibleObject
components:
  - DestructibleObject: {maxHealthPoints: 4, visibleObjects: [Mesh], targetVolumes: [Volume],
                         onDestructionExplosion: {template: Blast}, )" +
         fields + R"(}
children: [{name: Mesh}, {name: Volume}]
)";
}

// The VFX category decides the folder in which the tests expect the explosion. The constraint
// starts with no target, so any target seen later was set at run time.
constexpr const char* kBlast = R"(
name: Blast
components: [LevelObject: {category: VFX}, ConstrainToTransform: {}]
)";

struct Counts {
  int hits = 0;
  int destroyed = 0;
};

// The event callbacks capture this, so a Rock must stay where it was constructed and not be copied
// or moved.
struct Rock {
  explicit Rock(const std::string& fields) : scene(kLevel) {
    // Rock names Blast as its explosion, so both templates are registered before the rock is
    // loaded and spawned.
    scene.AddTemplate("Blast", kBlast);
    scene.AddTemplate("Rock", RockTemplate(fields));
    scene.Build();
    object = LevelObjectBaseClass::InstantiateLevelObject(*scene.library().LoadTemplate("Rock"),
                                                          {10, 0, 20}, glm::quat(1, 0, 0, 0));
    rock = object->GetComponent<DestructibleObject>();
    rock->OnDestructibleObjectHasBeenHit.Add([this] { ++counts.hits; });
    rock->OnHasBeenDestroyed.Add([this] { ++counts.destroyed; });
  }
  TestScene scene;
  SceneObject& Child(const char* name) { return *object->FindChild(name); }
  SceneObject* object = nullptr;
  DestructibleObject* rock = nullptr;
  Counts counts;
};

TEST(DestructibleObjectTest, GoesOnceWhenItsHealthReachesZeroAsItsBehaviourSays) {
  struct Case {
    const char* fields;
    bool active, visible, destroying;
  };
  // The rows differ in what is left behind after the health runs out. In the last one the rock
  // object stays active and only Mesh is switched off.
  const Case cases[] = {
      {"", true, true, true},                        // destroyed
      {"poolingEnabled: true", false, true, false},  // back in its pool
      {"useCustomDestruction: true, destructionBehaviour: SetInactive", false, true, false},
      {"useCustomDestruction: true, destructionBehaviour: HideVisibleObjects", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Each round's world quits; the next one's pools must open all the same.
    Rock r(c.fields);
    // Health goes 4 - 3 = 1, then 1 - 1 = 0. The third hit finds nothing left: it still counts as
    // a hit, but the destroyed event must not fire again.
    r.rock->HitByProjectile(3);
    EXPECT_FALSE(r.rock->isDestroyed());
    r.rock->HitByProjectile(1);  // exactly the health left
    r.rock->HitByProjectile(1);
    EXPECT_EQ(r.counts.destroyed, 1);
    EXPECT_EQ(r.counts.hits, 3);
    // No frame has run since the last hit, so a rock marked for destruction still exists here and
    // still reads as active.
    EXPECT_EQ(r.object->activeSelf(), c.active);
    EXPECT_EQ(r.Child("Mesh").activeSelf(), c.visible);
    EXPECT_EQ(r.object->destroying(), c.destroying);
    EXPECT_EQ(r.Child("Volume").activeSelf(), true);  // targeting was never switched

    SceneObject* blast = r.rock->OnDestructionExplosionInstance();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->position(), glm::vec3(10, 0, 20));
    EXPECT_EQ(blast->parent(), &r.scene["LevelObjects/VFX"]);
    EXPECT_FALSE(blast->GetComponent<ConstrainToTransform>()->constrainingTransform);
  }
}

TEST(DestructibleObjectTest, ARockSwitchedOnAgainComesBackWhole) {
  Rock r(
      "useCustomDestruction: true, destructionBehaviour: SetInactive, "
      "constrainDestructionExplosionToObject: true");
  r.rock->HitByCollision(1);
  // 3 of 4 points are left, hence 0.75. Healing by 10 then stops at the maximum of 4 rather than
  // reaching 13, and a hit of 3 leaves 1 of 4.
  EXPECT_FLOAT_EQ(r.rock->GetRemainingHealthPercentage(), 0.75f);
  r.rock->IncreaseHealth(10);
  EXPECT_FLOAT_EQ(r.rock->currentHealthPoints, 4);
  r.rock->HitByCollision(3);
  EXPECT_FLOAT_EQ(r.rock->GetRemainingHealthPercentage(), 0.25f);
  r.rock->HitByCollision(1);
  SceneObject* blast = r.rock->OnDestructionExplosionInstance();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->GetComponent<ConstrainToTransform>()->constrainingTransform.TryGet(), r.object);
  blast->SetActive(false);  // back in its pool, and lent out again
  blast->SetActive(true);
  EXPECT_FALSE(blast->GetComponent<ConstrainToTransform>()->constrainingTransform)
      << "its next life follows no wreck of the last one";
  r.rock->IncreaseHealth(2);  // never revives
  EXPECT_FLOAT_EQ(r.rock->currentHealthPoints, 0);

  EXPECT_FALSE(r.object->activeSelf());
  // Switching on is the whole reset: full health, the destroyed flag cleared and the old explosion
  // forgotten. Without it a reused rock would start its next life already broken.
  r.object->SetActive(true);  // as a pool does when it hands one out again
  EXPECT_FLOAT_EQ(r.rock->currentHealthPoints, 4);
  EXPECT_FALSE(r.rock->isDestroyed());
  EXPECT_EQ(r.rock->OnDestructionExplosionInstance(), nullptr);
}

TEST(DestructibleObjectTest, WithTargetingOffOnlyCollisionsHurt) {
  Rock r("");
  r.rock->DisableTargetingAndDestruction();
  EXPECT_FALSE(r.Child("Volume").activeSelf());
  // The projectile neither hurts nor raises the hit event, while the collision below does both and
  // takes health from 4 to 2.
  r.rock->HitByProjectile(2);
  EXPECT_FLOAT_EQ(r.rock->currentHealthPoints, 4);
  EXPECT_EQ(r.counts.hits, 0);
  r.rock->HitByCollision(2);
  EXPECT_FLOAT_EQ(r.rock->currentHealthPoints, 2);
  EXPECT_EQ(r.counts.hits, 1);
  r.rock->EnableTargetingAndDestruction();
  EXPECT_TRUE(r.Child("Volume").activeSelf());
  EXPECT_TRUE(r.rock->targetingAndDestruction);
}

TEST(DestructibleObjectTest, AsksForItsExplosionOnceHoweverOftenItIsAsked) {
  Rock r("");
  // The first call's result is dropped on purpose. A list that grew with each call would hold two
  // entries the second time.
  EXPECT_EQ(r.rock->LevelObjectPoolRequirements().size(), 1u);
  const auto requirements = r.rock->LevelObjectPoolRequirements();
  ASSERT_EQ(requirements.size(), 1u);
  EXPECT_EQ(requirements[0].count, 1);
  EXPECT_EQ(requirements[0].prefab.TryGet(), r.rock->onDestructionExplosion.TryGet());
}

TEST(CollisionDamageTest, DamagesTheOtherBodyByItsTagUnlessLeftOut) {
  TestScene scene(R"(
- {name: Ice, components: [CollisionDamage: {amount: 3}]}
- name: Ship
  tag: CargoShip
  components: [RigidBody: {isKinematic: true}, DestructibleObject: {maxHealthPoints: 10}]
  children: [{name: Hull}]
- name: Buoy
  tag: Untagged
  components: [RigidBody: {isKinematic: true}, DestructibleObject: {maxHealthPoints: 10}]
)");
  auto& ice = *scene["Ice"].GetComponent<CollisionDamage>();
  auto hit = [&](const char* with) {
    // Only the body is filled in, so the damaged object has to be found through its rigid body,
    // not through a collider or contact points.
    engine::Contact contact;
    contact.body = scene[with].GetComponent<engine::RigidBody>();
    engine::ComponentAccess::ContactEnter(ice, contact);
  };
  auto health = [&](const char* of) {
    return scene[of].GetComponent<DestructibleObject>()->currentHealthPoints;
  };
  hit("Ship");
  hit("Ship");
  // Two contacts at 3 each: 10 - 6 = 4. There is no pause between them in which the second would
  // be ignored.
  EXPECT_FLOAT_EQ(health("Ship"), 4);
  // Buoy has the same components and health as Ship, so its tag alone accounts for the different
  // outcome.
  hit("Buoy");  // not a tag it knows
  EXPECT_FLOAT_EQ(health("Buoy"), 10);
  ice.includeDestructibleObjects = false;
  hit("Ship");
  EXPECT_FLOAT_EQ(health("Ship"), 4);
  // A contact without a body must be accepted quietly. Nothing is asserted afterwards; getting
  // through the call is the check.
  engine::ComponentAccess::ContactEnter(ice, engine::Contact{});  // a static collider
}

}  // namespace
}  // namespace game
