// Faults in the scene runtime that a component author would meet: handles that outlive what they
// name, immediate destruction during activation, and objects that asked to survive a scene change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/task.h"
#include "engine/scene/world.h"
#include "engine/testing/expected_errors.h"

using namespace engine;

namespace {

// Destroys a named sibling object at once from its creation handler.
class SiblingDestroyer : public Component {
 public:
  std::string victim;

 protected:
  void OnCreate() override {
    if (SceneObject* found = object().parent()->FindChild(victim)) found->DestroyImmediate();
  }
};
REGISTER_COMPONENT(SiblingDestroyer, Component);

// Reads its object's name after a wait in a task that keeps the component's memory.
class LateReader : public Component {
 public:
  std::string seen;
  Task<> ReadLater() {
    co_await Seconds(0.1);
    seen = object().name();
  }
};
REGISTER_COMPONENT(LateReader, Component);

// Destroys a named root at once from its start handler.
class StartDestroyer : public Component {
 public:
  std::string victim;

 protected:
  void Start() override {
    if (SceneObject* found = World::Get().Find(victim)) found->DestroyImmediate();
  }
};
REGISTER_COMPONENT(StartDestroyer, Component);

// Has a start handler, so that its start is pending beside the destroyer's.
class Starter : public Component {
 public:
  bool started = false;

 protected:
  void Start() override { started = true; }
};
REGISTER_COMPONENT(Starter, Component);

// Unloads its own scene from a task and names its object afterwards.
class SceneLeaver : public Component {
 public:
  std::string seen;
  Task<> LeaveAndGoOn() {
    World::Get().UnloadScene(*object().scene());
    co_await NextFrame();
    co_await NextFrame();
    seen = object().DebugName();
  }
};
REGISTER_COMPONENT(SceneLeaver, Component);

// Quits the game from its update, as a menu's quit button might, and counts afterwards.
class Quitter : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override {
    World::Get().Quit();
    ++updates;
  }
};
REGISTER_COMPONENT(Quitter, Component);

// Scenes with no objects, by any name.
class EmptyScenes final : public SceneProvider {
 public:
  std::vector<std::string> BuildList() const override { return {"Main", "Level"}; }
  bool Has(std::string_view) const override { return true; }
  bool Build(std::string_view, Scene&, std::vector<std::unique_ptr<SceneObject>>&) override {
    return true;
  }
};

}  // namespace

// Requests answered in one tick: the replacing load frees the old level, and the unload that
// was asked for it must not then take the new scene, which may sit at the same address.
TEST(ReviewScene, AnUnloadOfAnAlreadyReplacedSceneLeavesTheNewSceneLoaded) {
  World world;
  EmptyScenes provider;
  world.SetSceneProvider(&provider);
  world.LoadScene("Level", LoadMode::Single);
  world.Tick();
  Scene* level = world.FindScene("Level");
  ASSERT_NE(level, nullptr);
  world.LoadScene("Main", LoadMode::Single);
  world.UnloadScene(*level);
  world.Tick();
  world.Tick();
  EXPECT_NE(world.FindScene("Main"), nullptr);
}

// The task keeps its object's memory, but the object still names the scene that was freed.
TEST(ReviewScene, ATaskThatUnloadsItsOwnSceneGoesOnSafely) {
  World world;
  world.CreateScene("Keep");
  Scene& level = world.CreateScene("Level");
  world.SetActiveScene(level);
  SceneLeaver& leaver = world.CreateObject("Leaver").AddComponent<SceneLeaver>();
  leaver.LeaveAndGoOn();
  for (int i = 0; i < 4; ++i) world.Tick();
  EXPECT_EQ(world.FindScene("Level"), nullptr);
}

// Quit frees every object at once, also the one whose handler asked for it.
TEST(ReviewScene, QuittingFromAnUpdateHandlerDoesNotFreeTheRunningComponent) {
  World world;
  world.CreateScene("Test");
  world.CreateObject("Menu").AddComponent<Quitter>();
  world.Tick();
  world.Tick();
  EXPECT_TRUE(world.quit());
}

// A request is answered in a later tick, also when it fails, so that a listener added after the
// call still hears of it.
TEST(ReviewScene, AFailedSceneRequestIsAnsweredInALaterTick) {
  World world;
  EmptyScenes provider;
  world.SetSceneProvider(&provider);
  world.CreateScene("Main");
  ExpectErrorLog("no scene has build index 7");
  int answers = 0;
  for (const auto& request :
       {world.LoadScene(7, LoadMode::Additive), world.UnloadScene("Nowhere")}) {
    EXPECT_FALSE(request->done());
    request->OnDone.Add([&] { ++answers; });
  }
  world.Tick();
  world.Tick();
  EXPECT_EQ(answers, 2);
}

// The pending starts of a tick are walked from a list of raw pointers; a start handler that
// destroys another object at once must not leave that list following freed components.
TEST(ReviewScene, ImmediateDestructionFromAStartHandlerIsSafe) {
  World world;
  world.CreateScene("Test");
  world.CreateObject("Killer").AddComponent<StartDestroyer>().victim = "Victim";
  world.CreateObject("Victim").AddComponent<Starter>();
  world.Tick();
  EXPECT_EQ(world.Find("Victim"), nullptr);
}

// A Scene* taken from a load or look-up is the only handle there is; after an unload it points
// at freed memory, and valid() cannot say so.
TEST(ReviewScene, SceneHandleCanTellThatItsSceneWasUnloaded) {
  World world;
  world.CreateScene("Keep");
  Scene& doomed = world.CreateScene("Doomed");
  Scene* handle = &doomed;
  world.UnloadScene(doomed);
  world.Tick();
  world.Tick();
  EXPECT_FALSE(handle->valid());
}

// Activation keeps raw pointers to every object it activates; destroying one of them at once
// from a creation handler must not leave the rest of the activation following a freed object.
TEST(ReviewScene, ImmediateDestructionOfASiblingDuringCreationIsSafe) {
  World world;
  world.CreateScene("Test");
  SceneObject& root = world.CreateObject("Root");
  root.SetActive(false);
  SceneObject& first = world.CreateObject("First", &root);
  first.AddComponent<SiblingDestroyer>().victim = "Second";
  world.CreateObject("Second", &root).AddComponent<LateReader>();
  root.SetActive(true);
  EXPECT_EQ(root.childCount(), 1u);
}

// A component destroyed alone keeps its memory for its task, but its object may go later; the
// task's next step then follows a freed object.
TEST(ReviewScene, ATaskOfADestroyedComponentOutlivingItsObjectDoesNotReachFreedMemory) {
  World world;
  world.CreateScene("Test");
  SceneObject& holder = world.CreateObject("Holder");
  LateReader& reader = holder.AddComponent<LateReader>();
  reader.ReadLater();
  reader.Destroy();
  world.Tick();
  holder.Destroy();
  world.Tick();
  for (int i = 0; i < 12; ++i) world.Tick();
  SUCCEED();
}

// The flag sits on the root the object had when it asked; after a move under another root it
// is lost, and the object goes with its scene.
TEST(ReviewScene, AnObjectThatAskedToSurviveStillSurvivesAfterARootChange) {
  World world;
  world.CreateScene("Keep");
  Scene& level = world.CreateScene("Level");
  world.SetActiveScene(level);
  SceneObject& first = world.CreateObject("First");
  SceneObject& second = world.CreateObject("Second");
  SceneObject& keeper = world.CreateObject("Keeper", &first);
  Ref<SceneObject> kept(keeper);
  keeper.SurviveSceneChanges();
  keeper.SetParent(&second);
  world.UnloadScene(level);
  world.Tick();
  world.Tick();
  EXPECT_TRUE(kept);
}
