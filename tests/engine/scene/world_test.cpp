// How the world runs handlers: activation, starts, updates, destruction, finding and scenes.

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

// Drives a world by hand and checks which handlers run, in what order, and what is left alive. A
// recorder component writes its handlers into one shared journal and then calls a hook, through
// which a test can change the world from inside a running handler. Many objects are built
// inactive, so that activation or a tick runs their handlers as one sequence to compare with the
// expected journal. A fake provider supplies scenes to load, and the last test runs several worlds
// in turn against an event that outlives them.
std::vector<std::string> journal;

// Writes each handler it runs into the journal as "<object>.<handler>".
class Recorder : public Component {
 public:
  // Called after each entry is written, whatever the handler, so a reaction has to filter on the
  // name it is given. Left empty, it does nothing.
  std::function<void(Recorder&, std::string_view)> react;

  static void Describe(Type<Recorder>& type) {
    type.Operation("Ping", &Recorder::Ping).Operation("Count", &Recorder::Count);
  }
  void Ping() { Note("Ping"); }
  void Count(int n) { Note("Count" + std::to_string(n)); }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void PhysicsStep() override { Note("step"); }
  // Marks a disable that runs while the object still reports itself active. The expected journals
  // hold plain entries, so A.disable(active!) fails the comparison.
  void OnDisable() override {
    Note(std::string("disable") + (object().active() ? "(active!)" : ""));
  }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const std::string& what) {
    journal.push_back(object().name() + "." + what);
    if (react) react(*this, what);
  }
};
REGISTER_COMPONENT(Recorder, Component);

// Overrides nothing per tick.
class Quiet : public Component {};
REGISTER_COMPONENT(Quiet, Component);

struct WorldTest : ::testing::Test {
  WorldTest() { journal.clear(); }
  World world;
  Scene& scene = world.CreateScene("Test");

  // An inactive object with a recorder, so that a test can arrange things before activation.
  SceneObject& Make(const std::string& name, SceneObject* parent = nullptr) {
    // Made inactive before the recorder is added, so that no handler runs until the test activates
    // the object. The clearing below wipes the entries of other objects too, so a call in mid-test
    // loses them.
    SceneObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    object.AddComponent<Recorder>();
    journal.clear();
    return object;
  }
};

TEST_F(WorldTest, ActivationRunsEveryCreationBeforeAnyEnableParentsFirst) {
  SceneObject& parent = Make("P");
  Make("C", &parent).SetActive(true);  // its parent is inactive, so nothing runs yet
  // A disabled component is still created with its object but not enabled: P.create appears twice,
  // P.enable once.
  Recorder& disabled = parent.AddComponent<Recorder>();
  disabled.SetEnabled(false);
  journal.clear();

  parent.SetActive(true);

  EXPECT_EQ(journal,
            (std::vector<std::string>{"P.create", "P.create", "C.create", "P.enable", "C.enable"}));
}

TEST_F(WorldTest, ACreationHandlerThatDeactivatesAChildKeepsItUntouched) {
  SceneObject& parent = Make("P");
  SceneObject& child = Make("C", &parent);
  parent.GetComponent<Recorder>()->react = [&](Recorder&, std::string_view what) {
    if (what == "create") child.SetActive(false);
  };

  parent.SetActive(true);

  EXPECT_EQ(journal, (std::vector<std::string>{"P.create", "P.enable"}));
  child.SetActive(true);
  EXPECT_EQ(journal.back(), "C.enable");
}

TEST_F(WorldTest, AnEnableHandlerThatDeactivatesItsObjectSkipsTheRestWithoutDisabling) {
  SceneObject& object = Make("A");
  object.AddComponent<Recorder>();
  object.GetComponent<Recorder>()->react = [&](Recorder&, std::string_view what) {
    if (what == "enable") object.SetActive(false);
  };
  journal.clear();

  object.SetActive(true);

  // Both are created before any enable. The first recorder deactivates the object from its enable
  // and is disabled again; the second was not yet enabled, so it gets neither call.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.create", "A.enable", "A.disable"}));
}

TEST_F(WorldTest, StartRunsOnceBeforeTheFirstUpdateAndAfterEnable) {
  SceneObject& object = Make("A");
  object.SetActive(true);
  world.Tick();
  world.Tick();
  // Start is not part of activation: it waits for the first tick and comes ahead of that tick's
  // physics step and update.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.enable", "A.start", "A.step",
                                               "A.update", "A.step", "A.update"}));
}

TEST_F(WorldTest, OthersStartsWaitWhileAStartDeactivatesItsObject) {
  SceneObject& object = Make("A");
  Recorder& second = object.AddComponent<Recorder>();
  object.GetComponent<Recorder>()->react = [&](Recorder& self, std::string_view what) {
    // Only the first recorder reacts, which leaves the object inactive while the second one's
    // start is still pending.
    if (what == "start" && &self != &second) object.SetActive(false);
  };
  object.SetActive(true);
  world.Tick();
  journal.clear();

  object.SetActive(true);
  world.Tick();

  // The first started already; the second starts now, once its object is active again.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.start"), 1);
}

TEST_F(WorldTest, NothingButPhysicsStopsAtTimeScaleZero) {
  SceneObject& object = Make("A");
  object.SetActive(true);
  Time::SetTimeScale(0);
  world.Tick();
  world.Tick();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.step"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.update"), 2);
  EXPECT_EQ(Time::frameTime(), 0.0f);
  EXPECT_EQ(Time::frameCount(), 2);
  // At half speed a tick brings half a physics step's worth of game time, so two ticks give one
  // step.
  Time::SetTimeScale(0.5f);
  world.Tick();
  world.Tick();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.step"), 1);
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheTickAndDisablesFirst) {
  SceneObject& object = Make("A");
  object.SetActive(true);
  Ref<SceneObject> ref(object);
  world.Tick();
  journal.clear();

  object.GetComponent<Recorder>()->react = [&](Recorder&, std::string_view what) {
    if (what == "update") object.Destroy();
  };
  world.Tick();

  EXPECT_FALSE(ref);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.step", "A.update", "A.disable", "A.destroy"}));
  // The arrow checks the reference before use and throws rather than reaching into the dead
  // object.
  EXPECT_THROW(ref->name(), DeadReference);
}

TEST_F(WorldTest, ReferencesKeepTheirIdentityAfterDeath) {
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B");
  Ref<SceneObject> first(a);
  Ref<SceneObject> second(b);
  EXPECT_LT(first, second);
  const auto id = first.id();
  a.DestroyImmediate();
  EXPECT_FALSE(first);
  // The id outlives the object, so a dead reference can still be told apart from others.
  EXPECT_EQ(first.id(), id);
  EXPECT_NE(first, second);
  EXPECT_FALSE(Ref<SceneObject>().alive());
  EXPECT_TRUE(Ref<SceneObject>().empty());
}

TEST_F(WorldTest, FindSeesOnlyActiveObjectsAndPaths) {
  SceneObject& root = world.CreateObject("Root");
  SceneObject& child = world.CreateObject("Child", &root);
  world.CreateObject("Leaf", &child);
  EXPECT_EQ(world.Find("Child"), &child);
  EXPECT_EQ(world.Find("Root/Child/Leaf")->name(), "Leaf");
  // A leading slash asks for a root, and Child has a parent.
  EXPECT_EQ(world.Find("/Child"), nullptr);
  child.SetActive(false);
  EXPECT_EQ(world.Find("Child"), nullptr);
  EXPECT_NE(root.FindChild("Child"), nullptr);  // direct look-up sees inactive children
}

TEST_F(WorldTest, SendReachesDisabledComponentsOnInactiveObjects) {
  SceneObject& object = Make("A");
  object.AddComponent<Quiet>();
  object.GetComponent<Recorder>()->SetEnabled(false);
  // The result counts the components that took the call: Quiet has no Ping, so it is 1 of 2, and a
  // name that no component knows gives 0.
  EXPECT_EQ(object.Send("Ping"), 1);
  EXPECT_EQ(object.Send("Count", 3), 1);
  EXPECT_EQ(object.Send("Nobody"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Ping", "A.Count3"}));
}

TEST_F(WorldTest, SendingStartOrOnDestroyByNameChangesNoLife) {
  SceneObject& object = Make("A");
  object.AddComponent<Quiet>();
  object.SetActive(true);
  world.Tick();
  journal.clear();

  // Runs the handler as a plain call. The component stays started and alive, so the next tick
  // brings no second start and still steps and updates it.
  EXPECT_EQ(object.Send("Start"), 1);
  EXPECT_EQ(object.Send("OnDestroy"), 1);
  world.Tick();

  EXPECT_EQ(journal, (std::vector<std::string>{"A.start", "A.destroy", "A.step", "A.update"}));
  EXPECT_TRUE(object.active());
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
  SceneObject& parent = world.CreateObject("P");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& object = Make("A");
  object.SetActive(true);
  object.SetPosition({0, 5, 0});
  parent.SetActive(false);
  journal.clear();

  // The local position is worked out from the kept world one: x = (0 - 10) / 2 = -5, and y = 5 / 2
  // = 2.5, which the parent's scale brings back to 5. The parent is inactive, so the move disables
  // the object.
  object.SetParent(&parent);

  EXPECT_NEAR(object.position().y, 5, 1e-5);
  EXPECT_NEAR(object.localPosition().x, -5, 1e-5);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.disable"}));
}

struct FakeProvider : SceneProvider {
  // The place in this list is the build index, so Level has index 1.
  std::vector<std::string> BuildList() const override { return {"Loader", "Level"}; }
  bool Has(std::string_view name) const override { return name == "Level" || name == "Loader"; }
  bool Build(std::string_view name, Scene&,
             std::vector<std::unique_ptr<SceneObject>>& roots) override {
    for (const char* root : {"First", "Second"}) {
      auto object = std::make_unique<SceneObject>(std::string(name) + root);
      // The object belongs to no world yet, so no handler runs here; ownership then passes to the
      // caller through roots.
      object->AddDetachedComponent(TypeOf<Recorder>());
      roots.push_back(std::move(object));
    }
    return true;
  }
};

TEST_F(WorldTest, ALoadIsAnsweredInALaterTickAndCreatesEveryRootBeforeEnabling) {
  FakeProvider provider;
  world.SetSceneProvider(&provider);
  Time::SetTimeScale(0);
  auto load = world.LoadScene("Level", LoadMode::Additive);
  EXPECT_FALSE(load->done());
  world.Tick();
  ASSERT_TRUE(load->done());
  ASSERT_NE(world.FindScene("Level"), nullptr);
  EXPECT_EQ(world.FindScene("Level")->buildIndex(), 1);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
            (std::vector<std::string>{"LevelFirst.create", "LevelSecond.create",
                                      "LevelFirst.enable", "LevelSecond.enable"}));
  journal.clear();

  auto unload = world.UnloadScene("Level");
  world.Tick();
  EXPECT_TRUE(unload->done());
  // Both disables come before the first destroy. No update is noted, so the unload takes place
  // ahead of the tick's updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"LevelFirst.disable", "LevelSecond.disable",
                                               "LevelFirst.destroy", "LevelSecond.destroy"}));
  EXPECT_EQ(world.FindScene("Level"), nullptr);
}

TEST_F(WorldTest, QuittingDisablesEverythingBeforeDestroying) {
  Make("A").SetActive(true);
  world.Quit();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.create", "A.enable", "A.disable", "A.destroy"}));
}

}  // namespace

namespace {

// Class-wide, as the game's lifecycle announcements are: it outlives every world.
Event<int> announced;

TEST(SuccessiveWorlds, AHandlerThatNothingOwnsEndsWithItsWorldAndTheNextWorldRunsClean) {
  std::optional<World> world;  // each world at the same address, as one test after another
  std::vector<int> first;
  world.emplace();
  world->CreateScene("First");
  announced.Add([&](int value) { first.push_back(value); });
  world->CreateObject("Player").AddComponent<Recorder>();
  announced.Raise(1);
  world.reset();

  world.emplace();
  world->CreateScene("Second");
  journal.clear();
  SceneObject& player = world->CreateObject("Player");
  player.SetActive(false);
  // Raises the event from inside a handler of the second world: a handler left over from the first
  // would now append 2.
  player.AddComponent<Recorder>().react = [](Recorder&, std::string_view handler) {
    if (handler == "enable") announced.Raise(2);
  };
  player.SetActive(true);
  world->Tick();
  EXPECT_EQ(first, std::vector<int>{1}) << "the first world's handler is gone with it";
  EXPECT_EQ(journal, (std::vector<std::string>{"Player.create", "Player.enable", "Player.start",
                                               "Player.step", "Player.update"}));
  world.reset();

  int withoutWorld = 0;
  // With no world to own it, this handler lasts until Clear; the world that comes and goes next
  // does not take it along.
  announced.Add([&](int) { ++withoutWorld; });
  world.emplace();
  world.reset();
  announced.Raise(3);
  EXPECT_EQ(withoutWorld, 1) << "added while no world ran, it stays";
  // The event is static and its handler refers to a local of this test, so the handler has to go
  // before the function returns.
  announced.Clear();
}

}  // namespace
