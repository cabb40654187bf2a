/*
 * Checks when the message-sending components fire, how often and at which objects. The receivers
 * carry a PingCounter, and the tests compare its count before and after they step time, raise a
 * trigger entry or destroy a watched object. Game time can be paused through the global time scale
 * while ticks go on, which separates delays in game time from those in real time. The object
 * timers send no message, so they are judged by the active state of what they switch.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/time.h"
#include "engine/testing/expected_errors.h"
#include "engine/testing/test_scene.h"
#include "game/world/messaging/game_object_destroyed_message.h"
#include "game/world/messaging/game_object_destroyed_trigger.h"
#include "game/world/messaging/game_object_timer.h"
#include "game/world/messaging/send_message_timer.h"
#include "game/world/messaging/send_message_trigger.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TestScene;

// Counts the "Ping" messages its object receives.
class PingCounter : public engine::Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  // Senders name their message as text, so the operation must be published under the same string
  // that the scenes use, "Ping".
  static void Describe(engine::Type<PingCounter>& type) {
    type.Operation("Ping", &PingCounter::Ping);
  }
};
REGISTER_COMPONENT(PingCounter, engine::Component);

// The path must lead to an object with a PingCounter, because the result of the lookup is used
// unchecked.
int Pings(TestScene& scene, std::string_view path) {
  return scene[path].GetComponent<PingCounter>()->pings;
}

TEST(SendMessageTimerTest, OnEnableSendsAtOnceOrAfterItsDelayWhichAPauseHolds) {
  TestScene scene(R"(
- {name: Target, components: [PingCounter: {}]}
- name: Now
  active: false
  components: [SendMessageTimer: {message: Ping, targetGameObject: /Target, triggerMode: OnEnable}]
- name: Later
  active: false
  components:
    - SendMessageTimer: {message: Ping, searchForGameObjectWithName: Target, triggerMode: OnEnable,
                         sendMessageAfter: 2}
)");
  scene["Now"].SetActive(true);
  // No tick has run yet: without a delay the message goes out during SetActive itself.
  EXPECT_EQ(Pings(scene, "Target"), 1);

  scene["Later"].SetActive(true);
  scene.RunSeconds(1);
  engine::Time::SetTimeScale(0);
  // These 300 ticks would be five seconds at normal speed, more than the whole 2 s delay, yet at
  // scale zero none of it counts.
  scene.RunTicks(300);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(Pings(scene, "Target"), 1);
  // Game time since enabling is now 1.9 s, just short of the delay; the next 0.2 s crosses it.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(Pings(scene, "Target"), 1);
  scene.RunSeconds(0.2f);
  EXPECT_EQ(Pings(scene, "Target"), 2);
}

TEST(SendMessageTimerTest, EachTimedCallSendsOnceUnlessOnlyOnceIsAsked) {
  for (bool once : {true, false}) {
    SCOPED_TRACE(once ? "sendOnlyOnce" : "every call");
    TestScene scene(R"(
- {name: Target, components: [PingCounter: {}]}
- {name: Sender, components: [SendMessageTimer: {message: Ping, targetGameObject: /Target,
                                                 sendMessageAfter: 0.5}]}
)");
    auto& timer = *scene["Sender"].GetComponent<SendMessageTimer>();
    timer.sendOnlyOnce = once;
    // Ten ticks last about 0.17 s, so all ten calls are made before the first message is due at
    // 0.5 s. Overlapping calls must therefore keep separate delays, giving ten pings, unless
    // sendOnlyOnce reduces them to one.
    for (int frame = 0; frame < 10; ++frame) {
      timer.SendTimedMessage();
      scene.RunTicks(1);
    }
    scene.RunSeconds(1);
    EXPECT_EQ(Pings(scene, "Target"), once ? 1 : 10);
  }
}

TEST(SendMessageTimerTest, ReachesChildrenOnlyWhenAskedAndMarksASendWithNoTargetAsSent) {
  TestScene scene(R"(
- name: Parent
  components: [PingCounter: {}]
  children: [{name: Child, components: [PingCounter: {}]}]
- name: Sender
  components:
    - SendMessageTimer: {message: Ping, multipleTargetList: [/Parent, /Parent], includeChildren: true}
- {name: Nowhere, components: [SendMessageTimer: {message: Ping, sendOnlyOnce: true}]}
- {name: Silent, components: [SendMessageTimer: {}]}
)");
  auto& sender = *scene["Sender"].GetComponent<SendMessageTimer>();
  sender.SendMessage();
  // The parent is listed twice and duplicates aren't merged, so one send delivers two pings to it
  // and, with children included, two to the child.
  EXPECT_EQ(Pings(scene, "Parent"), 2);
  EXPECT_EQ(Pings(scene, "Parent/Child"), 2);
  sender.includeChildren = false;
  sender.SendMessage();
  EXPECT_EQ(Pings(scene, "Parent"), 4);
  EXPECT_EQ(Pings(scene, "Parent/Child"), 2);

  auto& nowhere = *scene["Nowhere"].GetComponent<SendMessageTimer>();
  // This sender has a message but no target. The attempt still counts as its one send, so a
  // sendOnlyOnce sender is used up by it.
  nowhere.SendMessage();
  EXPECT_TRUE(nowhere.messageSentOnce());

  engine::ExpectErrorLog("SendMessageTimer can't send message as it's not declared");
  scene["Silent"].GetComponent<SendMessageTimer>()->SendMessage();
  // A sender without a message stops earlier, at the logged error, and isn't marked as having
  // sent.
  EXPECT_FALSE(scene["Silent"].GetComponent<SendMessageTimer>()->messageSentOnce());
}

TEST(SendMessageTriggerTest, SendsAtTheEndOfTheFrameOfAnEntryAndOnlyOnceWhenAsked) {
  TestScene scene(R"(
- {name: Target, components: [PingCounter: {}]}
- {name: Gate, components: [BoxCollider: {isTrigger: true},
                            SendMessageTrigger: {findGameObjectByName: Target, message: Ping,
                                                 sendMessageOnlyOnce: true}]}
)");
  auto& collider = *scene["Gate"].GetComponent<engine::BoxCollider>();
  auto& trigger = *scene["Gate"].GetComponent<SendMessageTrigger>();
  // The entry is raised directly, with the gate's own collider standing in for a visitor, so no
  // moving body or physics step is needed.
  engine::ComponentAccess::TriggerEnter(trigger, collider);
  // Nothing may arrive inside the callback; the message is held until the end of the frame, which
  // the next tick reaches.
  EXPECT_EQ(Pings(scene, "Target"), 0);
  scene.RunTicks(1);
  EXPECT_EQ(Pings(scene, "Target"), 1);
  engine::ComponentAccess::TriggerEnter(trigger, collider);
  // Two ticks leave room for a wrongly queued second message to arrive.
  scene.RunTicks(2);
  EXPECT_EQ(Pings(scene, "Target"), 1);
}

TEST(SendMessageTriggerTest, ATargetMissingByNameIsReportedAndLookedForAgain) {
  TestScene scene(R"(
- {name: Gate, components: [BoxCollider: {isTrigger: true},
                            SendMessageTrigger: {findGameObjectByName: Target, message: Ping,
                                                 delayMessageToEndOfFrame: false}]}
)");
  engine::ExpectErrorLog(
      "The SendMessageTrigger on: Gate Cant Find it's targetGameObject with the name Target");
  // End-of-frame delay is off in this scene, so a send would show in the count straight after an
  // entry, with no tick between.
  auto& trigger = *scene["Gate"].GetComponent<SendMessageTrigger>();
  auto& collider = *scene["Gate"].GetComponent<engine::BoxCollider>();
  engine::ComponentAccess::TriggerEnter(trigger, collider);  // looks again, sends nothing
  SceneObject& target = scene.world().CreateObject("Target");
  auto& counter = target.AddComponent<PingCounter>();
  engine::ComponentAccess::TriggerEnter(trigger, collider);  // finds it, still sends nothing
  engine::ComponentAccess::TriggerEnter(trigger, collider);
  // Three entries give one ping: the first finds no target, the second is spent on finding it, and
  // only the third sends.
  EXPECT_EQ(counter.pings, 1);
}

TEST(GameObjectDestroyedSendersTest, SendEveryFrameOnceTheWatchedListIsEmpty) {
  TestScene scene(R"(
- {name: Target, components: [PingCounter: {}]}
- {name: A}
- {name: B}
- {name: C}
- {name: Watcher, components: [GameObjectDestroyedMessage: {targetGameObject: /Target,
                                 message: Ping, listOfGameObjects: [/A, /B, /C]}]}
- {name: Listener, components: [PingCounter: {}]}
- {name: Waiter, components: [GameObjectDestroyedTrigger: {targetGameObject: /Listener,
                                message: Ping, listOfGameObjects: [/A]}]}
)");
  scene["A"].Destroy();
  scene["B"].Destroy();
  scene.RunTicks(3);
  EXPECT_EQ(Pings(scene, "Target"), 0);
  // Dead entries are dropped from the list as they go, leaving C alone, and one living object is
  // enough to hold the message back.
  EXPECT_EQ(scene["Watcher"].GetComponent<GameObjectDestroyedMessage>()->listOfGameObjects.size(),
            1u);
  scene["C"].Destroy();
  scene.RunTicks(1);  // C is gone at the end of this tick
  scene.RunTicks(1);
  EXPECT_EQ(Pings(scene, "Target"), 1);
  // An empty list sends again on every frame, with no once-only limit: one ping so far and four
  // more ticks make five.
  scene.RunTicks(4);
  EXPECT_EQ(Pings(scene, "Target"), 5);

  // The trigger keeps its dead entry and so never sends; emptied by others, it does.
  EXPECT_EQ(Pings(scene, "Listener"), 0);
  scene["Waiter"].GetComponent<GameObjectDestroyedTrigger>()->listOfGameObjects.clear();
  scene.RunTicks(2);
  EXPECT_EQ(Pings(scene, "Listener"), 2);
}

TEST(GameObjectTimerTest, SwitchesAfterItsDelayInGameOrRealTime) {
  TestScene scene(R"(
- {name: Sign}
- {name: Lamp, active: false}
- name: Timers
  active: false
  components:
    - GameObjectTimer: {gameObjectToManage: /Sign, delay: 1, ignoreTimeScale: true,
                        timerFunction: Disable}
    - GameObjectTimer: {gameObjectToManage: /Lamp, delay: 1}
)");
  engine::Time::SetTimeScale(0);
  // Switched off beforehand to show that a Disable timer first turns its object on when enabled,
  // and off only when the delay ends.
  scene["Sign"].SetActive(false);
  scene["Timers"].SetActive(true);
  EXPECT_TRUE(scene["Sign"].activeSelf());
  // 55 ticks are about 0.92 s of real time and the ten after them make about 1.08 s, either side
  // of the 1 s delay.
  scene.RunTicks(55);
  EXPECT_TRUE(scene["Sign"].activeSelf());
  scene.RunTicks(10);
  EXPECT_FALSE(scene["Sign"].activeSelf());
  EXPECT_FALSE(scene["Lamp"].activeSelf());  // game time stood still
  engine::Time::SetTimeScale(1);
  // The lamp's timer names no function and ends by switching its object on. Its delay starts
  // counting only now that game time runs.
  scene.RunSeconds(1.1f);
  EXPECT_TRUE(scene["Lamp"].activeSelf());
}

}  // namespace
}  // namespace game
