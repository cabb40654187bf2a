// Events: snapshot raising, duplicates, removal by (owner, operation), dead owners, failures.

#include "engine/scene/event.h"

#include <gtest/gtest.h>

#include "engine/testing/expected_errors.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "log_watch.h"

using namespace engine;

namespace {

// Raises an Event<int> and compares the order in which its handlers ran with a list. Handlers
// belong to one of two listeners on objects "a" and "b" and append to this global list, which the
// fixture empties for each test. An entry is the object's name, "other" for the second operation,
// and the value, so "bother11" is b's Other called with 11.
std::vector<std::string> heard;

class Listener : public Component {
 public:
  void Hear(int value) { heard.push_back(name() + std::to_string(value)); }
  void Other(int value) { heard.push_back(name() + "other" + std::to_string(value)); }
};
REGISTER_COMPONENT(Listener, Component);

struct EventTest : ::testing::Test {
  EventTest() { heard.clear(); }
  World world;
  Scene& scene = world.CreateScene("Test");
  Listener& a = world.CreateObject("a").AddComponent<Listener>();
  Listener& b = world.CreateObject("b").AddComponent<Listener>();
  // Declared last and so destroyed first, while the world and the listeners it refers to still
  // exist.
  Event<int> event;
};

TEST_F(EventTest, ARaiseCallsTheHandlersItStartedWithEvenIfOneChangesTheList) {
  int depth = 0;
  event.Add(&a, [&](int value) {
    event.Remove(&b, &Listener::Hear);
    event.Add(&b, &Listener::Other);
    // Only the first call nests; without the depth check each raise would start another without
    // end. The inner raise finds Other in place of Hear and gives "bother11", then the outer one
    // goes on with its snapshot and still calls the removed Hear, giving "b1".
    if (depth++ == 0) event.Raise(value + 10);  // a nested raise sees the changed list
  });
  event.Add(&b, &Listener::Hear);

  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"bother11", "b1"}));

  heard.clear();
  event.Raise(2);
  // The first Raise ran the lambda twice, leaving two copies of Other. The third, added during
  // this raise, is not in its snapshot.
  EXPECT_EQ(heard, (std::vector<std::string>{"bother2", "bother2"}));  // one added per raise
}

TEST_F(EventTest, DuplicatesStayAndRemoveTakesOutOnePairAtATime) {
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Other);
  event.Add(&b, &Listener::Hear);

  event.Remove(&a, &Listener::Hear);
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "aother1", "b1"}));

  heard.clear();
  event.Remove(&a, &Listener::Hear);
  event.Remove(&a, &Listener::Hear);  // none left: nothing happens
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"aother2", "b2"}));
}

TEST_F(EventTest, AHandlerIsDroppedWhenItsOwnerDies) {
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  // The lambda uses nothing of b, but b is its owner, so it must go with b just as the member
  // handler does.
  event.Add(&b, [](int value) { heard.push_back("lambda" + std::to_string(value)); });
  EXPECT_EQ(event.count(), 3u);

  b.object().DestroyImmediate();
  event.Raise(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(event.count(), 1u);
}

TEST_F(EventTest, AThrowingHandlerIsLoggedWithItsOwnerAndDoesNotStopTheRest) {
  engine::ExpectErrorLog("an event handler threw: handler failed");
  LogWatch log;
  // Added before b's handler, so the throw comes while b is still to be called.
  event.Add(&a, [](int) { throw std::runtime_error("handler failed"); });
  event.Add(&b, &Listener::Hear);

  event.Raise(3);

  EXPECT_EQ(heard, (std::vector<std::string>{"b3"}));
  // The log line carries the owner's path, scene name and then object, which is how a lambda's
  // failure can be traced.
  EXPECT_TRUE(log.Has({"Test:/a", "handler failed"}));
}

}  // namespace
