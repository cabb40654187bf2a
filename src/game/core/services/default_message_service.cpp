/*
 * Delivers messages to handlers found by channel name and then by exact message type. Handler
 * lists are never changed in place: subscribing and unsubscribing build a new list and swap it in,
 * so a publish under way keeps the one it started with.
 */
#include "game/core/services/default_message_service.h"

#include "game/core/services/dependency_locator.h"

namespace game {

REGISTER_STARTUP_DEPENDENCY(IMessageService, DefaultMessageService, kStartupMessageService);

void DefaultMessageService::PublishMessage(std::string_view channel, const std::type_info& type,
                                           const void* message) {
  auto found = subscribers_.find(channel);
  if (found == subscribers_.end()) return;
  auto list = found->second.find(std::type_index(type));
  if (list == found->second.end()) return;
  // Copying the shared pointer keeps this list alive even if a handler unsubscribes the last entry
  // and the map drops it.
  const HandlerList snapshot = list->second;
  for (const MessageHandler& handler : *snapshot) handler.call(message);
}

void DefaultMessageService::SubscribeHandler(std::string_view channel, const std::type_info& type,
                                             MessageHandler handler) {
  auto found = subscribers_.find(channel);
  // The name is copied into a string only for a channel's first subscription; lookups use the view
  // directly.
  if (found == subscribers_.end())
    found = subscribers_.emplace(std::string(channel), Channel{}).first;
  HandlerList& list = found->second[std::type_index(type)];
  auto changed = list ? std::make_shared<std::vector<MessageHandler>>(*list)
                      : std::make_shared<std::vector<MessageHandler>>();
  changed->push_back(std::move(handler));
  list = std::move(changed);
}

void DefaultMessageService::UnsubscribeHandler(const std::type_info& type,
                                               const MessageHandlerKey& key) {
  // The key comes without a channel, so every channel is searched, and each one holding the key
  // loses one handler.
  for (auto& [name, channel] : subscribers_) {
    auto list = channel.find(std::type_index(type));
    if (list == channel.end()) continue;
    const std::vector<MessageHandler>& handlers = *list->second;
    // Searching from the back removes the latest of equal subscriptions.
    auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                             [&](const MessageHandler& h) { return h.key == key; });
    if (last == handlers.rend()) continue;
    auto changed = std::make_shared<std::vector<MessageHandler>>(handlers);
    // Turns the reverse position into an index: with handlers A, B, A and key A, the distance to
    // rend is 3, so index 2 is erased and A, B remain.
    changed->erase(changed->begin() + (std::distance(last, handlers.rend()) - 1));
    // Dropping the emptied entry lets the lookups treat a found list as having handlers.
    if (changed->empty()) {
      channel.erase(list);
    } else {
      list->second = std::move(changed);
    }
  }
}

std::size_t DefaultMessageService::HandlerCount(std::string_view channel,
                                                const std::type_info& type) const {
  auto found = subscribers_.find(channel);
  if (found == subscribers_.end()) return 0;
  auto list = found->second.find(std::type_index(type));
  return list == found->second.end() ? 0 : list->second->size();
}

}  // namespace game
