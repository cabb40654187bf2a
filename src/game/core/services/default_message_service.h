#pragma once

// The one message bus of the game, made on the first use of the service locator. Publishing is
// synchronous: the handlers run inside the call, in subscription order, and a handler that
// subscribes or unsubscribes meanwhile changes only later publishes. What a handler throws stops
// that publish and reaches the publisher.

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/services/i_message_service.h"

namespace game {

class DefaultMessageService : public IMessageService {
 public:
  /// How many handlers of a type a channel holds; 0 when it has no entry for the type.
  template <typename M>
  std::size_t HandlerCount(std::string_view channel) const {
    return HandlerCount(channel, typeid(M));
  }
  std::size_t HandlerCount(std::string_view channel, const std::type_info& type) const;

 protected:
  void PublishMessage(std::string_view channel, const std::type_info& type,
                      const void* message) override;
  void SubscribeHandler(std::string_view channel, const std::type_info& type,
                        MessageHandler handler) override;
  void UnsubscribeHandler(const std::type_info& type, const MessageHandlerKey& key) override;

 private:
  // A list is shared so that a publish keeps calling the list it began with; changes copy it.
  using HandlerList = std::shared_ptr<const std::vector<MessageHandler>>;
  using Channel = std::map<std::type_index, HandlerList>;

  // Channels are never removed; no stored list is empty.
  std::map<std::string, Channel, std::less<>> subscribers_;
};

}  // namespace game
