#pragma once

// The game's typed publish-and-subscribe bus. A message is a small value record and its type is
// the routing key; publishers and subscribers never know each other. Messages travel on named
// channels, and everyone in the game uses "Everyone".
//
// A handler is an (owner, operation) pair: two handlers made separately for the same object and
// member function are equal, so a component unsubscribes in its disable handler with a new
// handler for what it subscribed in its enable handler.
//
//   bus.Subscribe(this, &LoadingUpdateText::OnLoadingUpdate);
//   bus.Publish(GameSystemMessage_LoadingUpdate("Launching", " Starting...", 0));
//   bus.Unsubscribe(this, &LoadingUpdateText::OnLoadingUpdate);

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/scene/event.h"

namespace game {

/// Who and what a handler calls, for telling handlers apart.
struct MessageHandlerKey {
  const void* owner = nullptr;
  engine::detail::OperationKey operation;
  bool operator==(const MessageHandlerKey&) const = default;
};

struct MessageHandler {
  MessageHandlerKey key;
  std::function<void(const void* message)> call;
};

class IMessageService {
 public:
  static constexpr std::string_view kEveryoneChannel = "Everyone";

  virtual ~IMessageService() = default;

  template <typename M>
  void Publish(const M& message) {
    Publish(kEveryoneChannel, message);
  }
  template <typename M>
  void Publish(std::string_view channel, const M& message) {
    PublishMessage(channel, typeid(M), &message);
  }

  template <typename M, typename C>
  void Subscribe(C* owner, void (C::*operation)(const M&)) {
    Subscribe(kEveryoneChannel, owner, operation);
  }
  template <typename M, typename C>
  void Subscribe(std::string_view channel, C* owner, void (C::*operation)(const M&)) {
    SubscribeHandler(channel, typeid(M), Handler(owner, operation));
  }
  /// A plain function as handler; equal to itself.
  template <typename M>
  void Subscribe(void (*function)(const M&)) {
    Subscribe(kEveryoneChannel, function);
  }
  template <typename M>
  void Subscribe(std::string_view channel, void (*function)(const M&)) {
    SubscribeHandler(channel, typeid(M), Handler(function));
  }

  /// On every channel, removes the last subscription of this handler, if any.
  template <typename M, typename C>
  void Unsubscribe(C* owner, void (C::*operation)(const M&)) {
    UnsubscribeHandler(typeid(M), Handler(owner, operation).key);
  }
  template <typename M>
  void Unsubscribe(void (*function)(const M&)) {
    UnsubscribeHandler(typeid(M), Handler(function).key);
  }

 protected:
  /// Calls the handlers of the message's type on that channel, in subscription order.
  virtual void PublishMessage(std::string_view channel, const std::type_info& type,
                              const void* message) = 0;
  virtual void SubscribeHandler(std::string_view channel, const std::type_info& type,
                                MessageHandler handler) = 0;
  virtual void UnsubscribeHandler(const std::type_info& type, const MessageHandlerKey& key) = 0;

 private:
  template <typename M, typename C>
  static MessageHandler Handler(C* owner, void (C::*operation)(const M&)) {
    return MessageHandler{MessageHandlerKey{owner, engine::detail::OperationKey::Of(operation)},
                          [owner, operation](const void* message) {
                            (owner->*operation)(*static_cast<const M*>(message));
                          }};
  }
  template <typename M>
  static MessageHandler Handler(void (*function)(const M&)) {
    return MessageHandler{
        MessageHandlerKey{nullptr, engine::detail::OperationKey::Of(function)},
        [function](const void* message) { function(*static_cast<const M*>(message)); }};
  }
};

}  // namespace game
