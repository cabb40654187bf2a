// Looking components up by class: by the class itself, a base or an interface that sits at
// another place in the object, for objects of several classes asked in turn.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// An interface that is not a component, laid out after the component part in some classes and
// before it in others, so that each class finds it at its own offset.
class Glowing {
 public:
  virtual ~Glowing() = default;
  float glow = 1;
};

class Lamp : public Component {};
REGISTER_COMPONENT(Lamp, Component);

class Beacon : public Lamp, public Glowing {};
REGISTER_COMPONENT(Beacon, Lamp);

class Flare : public Glowing, public Component {
 public:
  double fuel[3] = {};
};
REGISTER_COMPONENT(Flare, Component);

class Hull : public Component {};
REGISTER_COMPONENT(Hull, Component);

TEST(ComponentLookup, FindsByClassBaseAndInterfaceAsACastDoesForEveryClass) {
  World world;
  world.CreateScene("Test");
  SceneObject& buoy = world.CreateObject("Buoy");
  buoy.AddComponent<Hull>();
  Beacon& beacon = buoy.AddComponent<Beacon>();
  SceneObject& raft = world.CreateObject("Raft");
  Flare& flare = raft.AddComponent<Flare>();
  raft.AddComponent<Lamp>();

  // Asked again and again, in turns, so that what one class answered is never taken for another.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(buoy.GetComponent<Beacon>(), &beacon);
    EXPECT_EQ(buoy.GetComponent<Lamp>(), &beacon);
    EXPECT_EQ(buoy.GetComponent<Glowing>(), static_cast<Glowing*>(&beacon));
    EXPECT_EQ(buoy.GetComponent<Flare>(), nullptr);
    EXPECT_EQ(raft.GetComponent<Glowing>(), static_cast<Glowing*>(&flare));
    EXPECT_EQ(raft.GetComponent<Flare>(), &flare);
    EXPECT_EQ(raft.GetComponent<Beacon>(), nullptr);
    EXPECT_EQ(raft.GetComponent<Hull>(), nullptr);
  }
  EXPECT_FLOAT_EQ(raft.GetComponent<Glowing>()->glow, 1);
  EXPECT_EQ(raft.GetComponents<Lamp>().size(), 1u);
  EXPECT_EQ(buoy.GetComponents<Component>().size(), 2u);
  EXPECT_EQ(world.CreateObject("Empty").GetComponent<Lamp>(), nullptr);
}

}  // namespace
