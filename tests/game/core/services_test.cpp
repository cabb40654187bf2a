/*
 * Tests the two pieces through which game parts find and notify one another: a process-wide table
 * of services keyed by interface, and a message bus that calls handlers by message type and
 * channel. The locator tests share one static table, so what one registers stays there for the
 * next; they use private interfaces to keep clear of the real services. The bus tests get a fresh
 * bus for each test and read the order of calls from a shared log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/data/game_database.h"
#include "game/core/services/default_message_service.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/messages/game_system_message_loading_update.h"
#include "game/core/services/messages/network_usage_message.h"
#include "game/progress/leader_boards.h"
#include "game/services/i_backend_service.h"
#include "game/services/i_privacy_service.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"
#include "game/services/rating/i_app_rating_service.h"

namespace game {
namespace {

struct IRadio {
  virtual ~IRadio() = default;
};
struct IBeacon {
  virtual ~IBeacon() = default;
};
// Implements both interfaces, so one object can stand under two keys.
struct Radio : IRadio, IBeacon {};
struct IUnregistered {};

TEST(DependencyLocator, MakesTheMessageServiceOnFirstUseAndKeepsIt) {
  ASSERT_TRUE(DependencyLocator::Has<IMessageService>());
  // Asking by interface creates the default implementation; the same pointer on the second call
  // proves that it is kept and not made anew.
  IMessageService* first = DependencyLocator::Get<IMessageService>();
  EXPECT_NE(dynamic_cast<DefaultMessageService*>(first), nullptr);
  EXPECT_EQ(DependencyLocator::Get<IMessageService>(), first);
  ASSERT_TRUE(DependencyLocator::Has<IGameDatabase>());
  EXPECT_NE(dynamic_cast<GameDatabase*>(DependencyLocator::Get<IGameDatabase>()), nullptr);
}

// The services that exist before any scene: all seven on the first use of the locator, each its
// own object, and the leaderboard cache only once the start-up sequence makes it.
TEST(DependencyLocator, HoldsEveryPlatformServiceBeforeAnySceneButNotTheLeaderboards) {
  // Holds as long as nothing in this process has registered a leaderboard cache before this test.
  EXPECT_FALSE(DependencyLocator::Has<ILeaderBoards>());
  EXPECT_THROW(DependencyLocator::Get<ILeaderBoards>(), std::logic_error);
  const std::vector<const void*> services = {
      DependencyLocator::Get<IMessageService>(), DependencyLocator::Get<IBackendService>(),
      DependencyLocator::Get<ISocialService>(),  DependencyLocator::Get<IAppRatingService>(),
      DependencyLocator::Get<IQLAnalytics>(),    DependencyLocator::Get<IPrivacyService>(),
      DependencyLocator::Get<IGameDatabase>()};
  for (const void* service : services) EXPECT_NE(service, nullptr);
  // A set drops equal addresses, so a size below seven would mean that two interfaces share one
  // object.
  EXPECT_EQ(std::set<const void*>(services.begin(), services.end()).size(), services.size());
}

TEST(DependencyLocator, ReplacesEntriesAndKeysThemByTheNamedInterface) {
  auto radio = std::make_shared<Radio>();
  DependencyLocator::Register<IRadio>(radio);
  DependencyLocator::Register<IBeacon>(radio);
  auto other = std::make_shared<Radio>();
  // Replaces the IRadio entry alone: IBeacon still leads to the first Radio, although both keys
  // began with the same object.
  DependencyLocator::Register<IRadio>(other);

  EXPECT_EQ(DependencyLocator::Get<IRadio>(), other.get());
  EXPECT_EQ(DependencyLocator::Get<IBeacon>(), radio.get());
  EXPECT_FALSE(DependencyLocator::Has<Radio>());  // no look-up by implementation

  // A registered null is still an entry: Has answers true and Get returns null, where a key that
  // was never registered makes Get throw.
  DependencyLocator::Register<IBeacon>(nullptr);
  EXPECT_TRUE(DependencyLocator::Has<IBeacon>());
  EXPECT_EQ(DependencyLocator::Get<IBeacon>(), nullptr);
}

TEST(DependencyLocator, ReportsAMissingEntryByNameAndStaysUsable) {
  try {
    DependencyLocator::Get<IUnregistered>();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    // The message carries the readable type name with its namespaces, so the text depends on
    // IUnregistered staying in this anonymous namespace.
    EXPECT_STREQ(
        error.what(),
        "Dependency of type game::(anonymous namespace)::IUnregistered is not registered.");
  }
  EXPECT_TRUE(DependencyLocator::Has<IMessageService>());
}

// Writes its name before each entry, so one shared log shows both who was called and in what
// order.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnUpdate(const Messages::GameSystemMessage_LoadingUpdate& m) {
    log->push_back(name + ":" + m.Id + " - " + m.Info);
  }
  void OnNetwork(const NetworkUsageMessage&) { log->push_back(name + ":net"); }
};

class MessageServiceTest : public ::testing::Test {
 protected:
  DefaultMessageService bus;
  std::vector<std::string> log;
  // Both listeners point at log, which is declared above them and therefore outlives them.
  Listener a{&log, "a"};
  Listener b{&log, "b"};
  const Messages::GameSystemMessage_LoadingUpdate update{"Launching", "Wait for backend....", 0};
};

TEST_F(MessageServiceTest, CallsHandlersInOrderOnTheirChannelOnly) {
  bus.Subscribe(&a, &Listener::OnUpdate);
  bus.Subscribe(&b, &Listener::OnUpdate);
  bus.Subscribe("Radio", &b, &Listener::OnNetwork);

  // Four publishes give three entries: the first reaches a and b on the default channel, the next
  // two find no handler for that type on their channel, and the last reaches b on "Radio".
  bus.Publish(update);
  bus.Publish("Radio", update);
  bus.Publish(NetworkUsageMessage(0, 1, 2));
  bus.Publish("Radio", NetworkUsageMessage(0, 1, 2));

  EXPECT_EQ(log, (std::vector<std::string>{"a:Launching - Wait for backend....",
                                           "b:Launching - Wait for backend....", "b:net"}));
}

TEST_F(MessageServiceTest, UnsubscribesOneEqualHandlerOnEveryChannelAndDropsEmptyLists) {
  bus.Subscribe(&a, &Listener::OnUpdate);
  bus.Subscribe(&a, &Listener::OnUpdate);
  bus.Subscribe("Radio", &a, &Listener::OnUpdate);
  bus.Subscribe(&b, &Listener::OnUpdate);

  // Without a channel, this takes one matching handler off each channel: "Everyone" goes from a,
  // a, b to two handlers, and "Radio" from one to none.
  bus.Unsubscribe(&a, &Listener::OnUpdate);
  bus.Publish(update);
  bus.Publish("Radio", update);
  EXPECT_EQ(log.size(), 2u);  // a once and b on "Everyone"; nothing on "Radio"
  EXPECT_EQ(bus.HandlerCount<Messages::GameSystemMessage_LoadingUpdate>("Radio"), 0u);

  bus.Unsubscribe(&b, &Listener::OnNetwork);  // not subscribed: nothing happens
  EXPECT_EQ(bus.HandlerCount<Messages::GameSystemMessage_LoadingUpdate>("Everyone"), 2u);
}

// The list of handlers is settled when a publish begins. In the first one the remover takes itself
// out and adds b, yet a is still called and b is not; the second calls a and then b.
TEST_F(MessageServiceTest, AHandlerChangingTheListDuringAPublishChangesOnlyLaterOnes) {
  struct SelfRemover {
    DefaultMessageService* bus;
    Listener* late;
    // Stays at one after two publishes, which shows that the removal took effect for the second.
    int calls = 0;
    void On(const NetworkUsageMessage&) {
      ++calls;
      bus->Unsubscribe(this, &SelfRemover::On);
      bus->Subscribe(late, &Listener::OnNetwork);
    }
  } remover{&bus, &b};
  bus.Subscribe(&remover, &SelfRemover::On);
  bus.Subscribe(&a, &Listener::OnNetwork);

  bus.Publish(NetworkUsageMessage(0, 1, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"a:net"}));
  bus.Publish(NetworkUsageMessage(0, 1, 2));
  EXPECT_EQ(remover.calls, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:net", "a:net", "b:net"}));
}

TEST_F(MessageServiceTest, AHandlerErrorStopsThePublishAndReachesThePublisher) {
  struct Thrower {
    void On(const NetworkUsageMessage&) { throw std::runtime_error("broken"); }
  } thrower;
  // Subscribed ahead of a, so the empty log shows that the handlers after a throwing one are
  // skipped.
  bus.Subscribe(&thrower, &Thrower::On);
  bus.Subscribe(&a, &Listener::OnNetwork);
  EXPECT_THROW(bus.Publish(NetworkUsageMessage(0, 1, 2)), std::runtime_error);
  EXPECT_TRUE(log.empty());
  // The error removes nobody: both handlers remain subscribed for the next publish.
  EXPECT_EQ(bus.HandlerCount<NetworkUsageMessage>("Everyone"), 2u);
}

TEST(Messages, ShowThemselvesAndJudgeTheConnection) {
  // The info text begins with a space of its own, which is kept; hence the two spaces after
  // "Info:".
  EXPECT_EQ(Messages::GameSystemMessage_LoadingUpdate("Launching", " Starting...", 0.5f).ToString(),
            "ID: Launching, Info:  Starting..., Progress: 0.5");
  EXPECT_TRUE(NetworkUsageMessage(1, 4, 2.5).BadConnection());
  EXPECT_FALSE(NetworkUsageMessage(1, 3, 2).BadConnection());
  // The duration is the second argument minus the first, here 4 - 1 = 3.
  EXPECT_DOUBLE_EQ(NetworkUsageMessage(1, 4, 2.5).Duration(), 3);
}

}  // namespace
}  // namespace game
