/*
 * Builds a ship from generated scene text and checks how it loads crates, lends and empties its
 * loading slots, and switches its systems. Loading happens while the scene is built: crates are
 * cloned from the prefab list, placed on the deck by a ray and bound to their slots. After that,
 * unloading recounts cargoLevel, and CargoHoldVisuals follows the level on later ticks. Slot
 * lists, crate count and level describe the same cargo, so the tests compare them with one
 * another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/cargo/cargo_container.h"
#include "game/world/cargo/cargo_hold_visuals.h"
#include "game/world/cargo/cargo_slot.h"
#include "game/world/navigation/simple_propulsion.h"
#include "game/world/ships/cargo_ship.h"
#include "game/world/ships/collision_based_velocity_controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// A ship whose deck (layer 8) lies at height 10, with `slots` loading slots 90 above it, a row
// of ten decorative hold cargo, and its systems. Crates leave for "LevelObjects" when unloaded.
std::string Ship(int slots, float cargoLevel, const std::string& extra, int mask,
                 const std::string& prefabs) {
  // Slot i stands at x = 10 * i, so S2 is at 20 and the twelfth slot at 110, still above the deck,
  // which reaches from -200 to 200.
  std::string slotList, slotNames;
  for (int i = 0; i < slots; ++i) {
    slotList += "{name: S" + std::to_string(i) + ", position: [" + std::to_string(i * 10) +
                ", 100, 0], components: [CargoSlot]},";
    slotNames += "Slots/S" + std::to_string(i) + ",";
  }
  std::string hold;
  for (int i = 0; i < 10; ++i) hold += "H" + std::to_string(i) + ",";
  std::string holdChildren;
  for (int i = 0; i < 10; ++i) holdChildren += "{name: H" + std::to_string(i) + "},";
  // The deck's box is centred at height 5 and scaled to 10, which puts its top at 10. `extra` is
  // spliced into the CargoShip fields after the last one, so a text that is not empty must begin
  // with a comma.
  return R"(
- {name: LevelObjects}
- name: Ship
  components:
    - RigidBody: {isKinematic: true}
    - CargoShip: {cargoLevel: )" +
         std::to_string(cargoLevel) + ", cargoPlacementRaycastMask: " + std::to_string(mask) +
         ", cargoObjectPrefabs: " + prefabs + ", loadingSlots: [" + slotNames +
         R"(], wakesGameObject: Wakes)" + extra + R"(}
    - SimplePropulsion: {maxVelocity: 0}
    - CollisionBasedVelocityController: {collisionWarning: Zone}
  children:
    - {name: Deck, layer: 8, position: [0, 5, 0], scale: [400, 10, 40], components: [BoxCollider]}
    - {name: CargoObjects}
    - {name: Slots, children: [)" +
         slotList + R"(]}
    - {name: Wakes}
    - {name: Zone, components: [BoxCollider: {isTrigger: true}, CollisionWarning]}
    - {name: Systems, children: [{name: NavmeshUpdater}]}
    - name: Hold
      components: [CargoHoldVisuals: {cargoShip: /Ship, quality: Disable, cargoObjects: [)" +
         hold + R"(]}]
      children: [)" +
         holdChildren + R"(]
)";
}

// Owns the scene and a pointer to the ship in it, which is valid for as long as the scene is. The
// default mask of 256 is 1 << 8, the bit of the deck's layer.
struct Convoy {
  Convoy(int slots, float cargoLevel, const std::string& extra = "", int mask = 256,
         const std::string& prefabs = "[{template: Crate}]")
      : scene(Ship(slots, cargoLevel, extra, mask, prefabs)) {
    // The crate template must be known before Build, because the ship clones its crates during the
    // build.
    scene.AddTemplate("Crate", R"(
name: Crate
components:
  - RigidBody: {isKinematic: true}
  - CargoContainer
  - ParentGameObject: {parentingMode: External, parentName: LevelObjects}
)");
    scene.Build();
    ship = scene["Ship"].GetComponent<CargoShip>();
  }
  // This works for emptied slots as well: the loading test reads isEmpty from slots that have been
  // deactivated.
  CargoSlot& Slot(int i) {
    return *scene["Ship/Slots/S" + std::to_string(i)].GetComponent<CargoSlot>();
  }

  TestScene scene;
  CargoShip* ship = nullptr;
};

TEST(CargoShipTest, LoadsAWholeShareOfCratesPerSlotAndKeepsOnlyTheFilledSlots) {
  struct Case {
    int slots;
    float level;
    int crates;
  };
  // The counts agree with level / slots, rounded with halves going to the even number and capped
  // at the number of slots. 45 / 10 = 4.5 gives 4 but 55 / 10 = 5.5 gives 6; 100 / 12 = 8.33 gives
  // 8; 100 / 8 = 12.5 gives 12, which the 8 slots cap; 25 / 10 = 2.5 gives 2.
  for (const Case c :
       {Case{10, 45, 4}, Case{10, 55, 6}, Case{12, 100, 8}, Case{8, 100, 8}, Case{10, 25, 2}}) {
    SCOPED_TRACE(testing::Message() << c.slots << " slots at " << c.level);
    Convoy convoy(c.slots, c.level);
    CargoShip& ship = *convoy.ship;
    EXPECT_EQ(ship.initalNumberOfCargoObjects, c.crates);
    EXPECT_EQ(ship.m_cargoObjects.size(), static_cast<std::size_t>(c.crates));
    EXPECT_EQ(convoy.scene["Ship/CargoObjects"].childCount(), static_cast<std::size_t>(c.crates));
    EXPECT_EQ(ship.loadingSlots.size(), static_cast<std::size_t>(c.crates));
    // Right after loading no slot is lent out, so the free list is as long as the list of filled
    // slots.
    EXPECT_EQ(ship.m_unusedLoadingSlots.size(), static_cast<std::size_t>(c.crates));
    EXPECT_EQ(ship.m_emptyCargoSlots.size(), static_cast<std::size_t>(c.slots - c.crates));
    for (int i = 0; i < c.slots; ++i) {
      // Slots fill from the first one up. The rest are switched off and listed as empty.
      const bool filled = i < c.crates;
      EXPECT_EQ(convoy.scene["Ship/Slots/S" + std::to_string(i)].activeSelf(), filled);
      EXPECT_EQ(convoy.Slot(i).isEmpty, !filled);
    }
    // With 10 slots at 45, four crates are aboard but the level still reads 45, not 40.
    EXPECT_FLOAT_EQ(ship.cargoLevel, c.level);  // only unloading recounts
  }
}

TEST(CargoShipTest, PutsEachCrateOnTheDeckBelowItsSlotHeldByTheSlot) {
  // A level of 30 over 10 slots loads three crates, so S2 is the last filled slot.
  Convoy convoy(10, 30);
  const CargoSlot& slot = convoy.Slot(2);
  ASSERT_TRUE(slot.cargoObject);
  const SceneObject& crate = *slot.cargoObject;
  EXPECT_NEAR(crate.position().x, 20, 1e-4);
  EXPECT_NEAR(crate.position().y, 10, 1e-4);  // the deck's top
  const auto& container = *crate.GetComponent<CargoContainer>();
  EXPECT_EQ(container.state, CargoContainer::State::InTransit);
  EXPECT_EQ(container.carrier.TryGet(), &convoy.scene["Ship/Slots/S2"]);
  EXPECT_EQ(&slot.cargoShip.Get(), convoy.ship);
}

TEST(CargoShipTest, UnloadingRecountsTheLevelAndHandsTheCrateToItsOwnParent) {
  // Twelve slots at 100 load eight crates, which leaves seven after the first unloading.
  Convoy convoy(12, 100);
  CargoShip& ship = *convoy.ship;
  SceneObject& slot = convoy.scene["Ship/Slots/S3"];
  SceneObject* crate = ship.UnloadCargoObjectFromSlot(slot);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->parent(), &convoy.scene["LevelObjects"]);
  EXPECT_TRUE(convoy.Slot(3).isEmpty);
  EXPECT_FALSE(convoy.Slot(3).cargoObject);
  // The level is counted against 10 and not against the 12 slots or the 8 crates loaded, so it
  // falls from 100 to 70 with the first crate.
  EXPECT_FLOAT_EQ(ship.cargoLevel, 70);  // 7 crates of a capacity of 10
  EXPECT_EQ(ship.m_emptyCargoSlots.back().TryGet(), &slot);

  // Any slot will do for this call. Seven calls empty the ship, and the eighth returns null and
  // leaves the level at 0.
  for (int left = 7; left > 0; --left) EXPECT_NE(ship.UnloadOneCargoObject(), nullptr);
  EXPECT_FLOAT_EQ(ship.cargoLevel, 0);
  EXPECT_EQ(ship.UnloadOneCargoObject(), nullptr);
  EXPECT_FLOAT_EQ(ship.cargoLevel, 0);
}

TEST(CargoShipTest, LendsEachFreeLoadingSlotOnceUntilItIsReleased) {
  // A level of 10 over 10 slots fills just S0, so a second request has nothing left to lend. A
  // null requester is accepted.
  Convoy convoy(10, 10);
  CargoShip& ship = *convoy.ship;
  SceneObject* slot = ship.RequestLoadingSlot(nullptr);
  EXPECT_EQ(slot, &convoy.scene["Ship/Slots/S0"]);
  EXPECT_EQ(ship.RequestLoadingSlot(nullptr), nullptr);
  ship.ReleaseLoadingSlot(slot);
  EXPECT_EQ(ship.RequestLoadingSlot(nullptr), slot);
}

TEST(CargoShipTest, WithoutCrateTemplatesOrSlotsLoadsNothingAndSaysSo) {
  // The level of 100 would fill the ten slots, but without a prefab no crate is made, and a slot
  // without a crate is not kept as a loading slot.
  Convoy convoy(10, 100, "", 256, "[]");
  EXPECT_EQ(convoy.ship->initalNumberOfCargoObjects, 0);
  EXPECT_TRUE(convoy.ship->m_cargoObjects.empty());
  EXPECT_TRUE(convoy.ship->loadingSlots.empty());
}

TEST(CargoShipTest, ACrateWithNoDeckBelowRestsAtTheRayStartAndTheMissIsLogged) {
  // Registered before the ship exists, since the ray is cast while the Convoy constructor builds
  // the scene.
  engine::ExpectErrorLog("no deck below loading slot S0");
  // 512 is 1 << 9, a layer the deck is not on, so the ray passes through it. The crate stays at
  // height 50, where the ray starts, 50 below its slot at 100.
  Convoy convoy(1, 100, "", 512);
  const SceneObject& crate = *convoy.Slot(0).cargoObject;
  EXPECT_NEAR(crate.position().y, 50, 1e-4);
}

TEST(CargoShipTest, SwitchesItsSystems) {
  Convoy convoy(10, 100, ", alwaysUpdateNavmesh: true, useDynamicSpeed: false");
  CargoShip& ship = *convoy.ship;
  auto& governor = *convoy.scene["Ship"].GetComponent<CollisionBasedVelocityController>();
  // useDynamicSpeed: false keeps the velocity controller off from the start, and the setter below
  // can still turn it on.
  EXPECT_FALSE(governor.enabled());
  EXPECT_TRUE(convoy.scene["Ship/Systems/NavmeshUpdater"].activeSelf());

  ship.SetDynamicSpeedActiveState(true);
  EXPECT_TRUE(governor.enabled());
  ship.SetWakesActiveState(false);
  EXPECT_FALSE(convoy.scene["Ship/Wakes"].activeSelf());
  EXPECT_FALSE(ship.enableWakes);
  ship.SetEngineState(false);
  EXPECT_FALSE(convoy.scene["Ship"].GetComponent<SimplePropulsion>()->enabled());
  EXPECT_FALSE(ship.boardedByPirates());  // no stop-boarding target on this ship

  // This is a plain field with no setter to act on it, so the updater goes off only once ticks
  // have run.
  ship.alwaysUpdateNavmesh = false;
  convoy.scene.RunTicks(10);
  EXPECT_FALSE(convoy.scene["Ship/Systems/NavmeshUpdater"].activeSelf());
}

TEST(CargoHoldVisualsTest, EmptiesTheHoldFromTheBackAsTheLevelFalls) {
  Convoy convoy(10, 100);
  CargoShip& ship = *convoy.ship;
  // Draws the hold as one character per cargo, front to back, so a failed comparison shows which
  // ones are wrong.
  auto shown = [&] {
    std::string row;
    for (int i = 0; i < 10; ++i)
      row += convoy.scene["Ship/Hold/H" + std::to_string(i)].activeSelf() ? '#' : '.';
    return row;
  };
  convoy.scene.RunTicks(1);
  EXPECT_EQ(shown(), "##########");
  // One crate of ten brings the level to 90, which hides H9 alone. The tick after it is needed
  // because the visuals follow the level in their own update.
  ship.UnloadOneCargoObject();
  convoy.scene.RunTicks(1);
  EXPECT_EQ(shown(), "#########.");
  for (int i = 0; i < 9; ++i) ship.UnloadOneCargoObject();
  convoy.scene.RunTicks(1);
  EXPECT_EQ(shown(), "..........");
}

}  // namespace
}  // namespace game
