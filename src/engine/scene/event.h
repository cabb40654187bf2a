#pragma once

// `Event<Args...>` is a list of handlers called in the order they were added. Raising calls a
// snapshot of the list, so a handler may raise the event again or add and remove handlers; those
// changes apply to the next raise. Duplicates are allowed; `Remove` takes out one (owner,
// operation) pair at a time. A handler whose owner has died is dropped. What a handler throws is
// caught and logged, and the rest are still called. A handler that nothing owns belongs to the
// world that was running when it was added and goes with it, so that a class-wide event cannot
// call into a world, or a stack frame, that has gone.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

namespace detail {

// Identifies a member function so that it can be removed again.
struct OperationKey {
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};
  const std::type_info* type = nullptr;

  template <typename M>
  static OperationKey Of(M member) {
    static_assert(sizeof(M) <= sizeof(bytes));
    OperationKey key;
    std::memcpy(key.bytes.data(), &member, sizeof(M));
    key.type = &typeid(M);
    return key;
  }
  bool operator==(const OperationKey& other) const {
    return type == other.type && bytes == other.bytes;
  }
};

void ReportHandlerFailure(const Object* owner, const char* what);

// The lifetime of the world that is running now; expired (or empty) when none runs.
std::weak_ptr<const void> RunningWorldLifetime();

}  // namespace detail

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  /// Calls `(owner->*operation)(args...)`; dropped once the owner dies.
  template <typename C>
  void Add(C* owner, void (C::*operation)(Args...)) {
    Insert(Handler{detail::LifeRef(owner->life()), detail::OperationKey::Of(operation),
                   [owner, operation](Args... args) { (owner->*operation)(args...); }});
  }
  /// Calls `function` for as long as `owner` lives (without one, as `Add(function)`).
  void Add(const Object* owner, Function function) {
    if (!owner) return Add(std::move(function));
    Insert(Handler{detail::LifeRef(owner->life()), {}, std::move(function)});
  }
  /// A handler that nothing owns; it stays until the event is cleared or the world that runs
  /// now ends. Added while no world runs, it stays for good.
  void Add(Function function) {
    Handler handler{{}, {}, std::move(function)};
    handler.world = detail::RunningWorldLifetime();
    handler.worldBound = !handler.world.expired();
    Insert(std::move(handler));
  }

  /// Removes the first handler added for this pair, if any.
  template <typename C>
  void Remove(C* owner, void (C::*operation)(Args...)) {
    const detail::OperationKey key = detail::OperationKey::Of(operation);
    RemoveFirst([&](const Handler& h) { return h.owner.get() == owner->life() && h.key == key; });
  }
  /// Removes every handler of an owner.
  void RemoveAll(const Object* owner) {
    Modify([&](std::vector<Handler>& list) {
      std::erase_if(list, [&](const Handler& h) { return h.owner.get() == owner->life(); });
    });
  }
  void Clear() { handlers_.reset(); }

  /// Handlers whose owners live.
  std::size_t count() const {
    std::size_t n = 0;
    if (handlers_)
      for (const Handler& h : *handlers_) n += h.Live();
    return n;
  }
  bool empty() const { return count() == 0; }

  void Raise(Args... args) const {
    std::shared_ptr<std::vector<Handler>> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.Live()) continue;
      try {
        handler.call(args...);
      } catch (const std::exception& e) {
        detail::ReportHandlerFailure(handler.owner.alive() ? handler.owner.get()->target : nullptr,
                                     e.what());
      } catch (...) {
        detail::ReportHandlerFailure(handler.owner.alive() ? handler.owner.get()->target : nullptr,
                                     "something that is not an exception");
      }
    }
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Handler {
    detail::LifeRef owner;  // empty: owned by nothing
    detail::OperationKey key;
    Function call;
    std::weak_ptr<const void> world;  // for a handler without an owner
    bool worldBound = false;
    bool Live() const {
      if (!owner.empty()) return owner.alive();
      return !worldBound || !world.expired();
    }
  };

  // Copy-on-write: a raise in progress keeps its own snapshot.
  template <typename F>
  void Modify(F&& change) {
    if (!handlers_) handlers_ = std::make_shared<std::vector<Handler>>();
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    std::erase_if(*handlers_, [](const Handler& h) { return !h.Live(); });
    change(*handlers_);
  }
  void Insert(Handler handler) {
    Modify([&](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
  }
  template <typename P>
  void RemoveFirst(P&& matches) {
    Modify([&](std::vector<Handler>& list) {
      auto it = std::find_if(list.begin(), list.end(), matches);
      if (it != list.end()) list.erase(it);
    });
  }

  std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace engine
