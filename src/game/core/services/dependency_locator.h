#pragma once

// The process-wide registry of services: one object per service interface. Everything in the
// game reaches a service through `Get<IInterface>()` and never names its implementation.
//
// The services that must exist before any scene loads are made on the first use of the locator,
// in a fixed order. Each implementation adds itself to that list from its own source file with
// REGISTER_STARTUP_DEPENDENCY, giving its place in the order, so the locator needs to know no
// implementation and a build without some service still links.
//
// Entries are never removed; a later `Register` of the same interface replaces the earlier one.
// Whoever swaps services for a while (a test, a tool) can take the whole table and put it back.
// Lookups are exact: an object registered under an interface is not found under its base.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace game {

class DependencyLocator {
 public:
  DependencyLocator() = delete;

  /// Sets the entry for T, replacing any earlier one. A null object is stored as a null entry.
  template <typename T>
  static void Register(std::shared_ptr<T> dependency) {
    Store(typeid(T), std::static_pointer_cast<void>(std::move(dependency)));
  }

  /// The entry for T; null when a null entry was registered. Throws `std::logic_error`
  /// "Dependency of type <T> is not registered." when there is none.
  template <typename T>
  static T* Get() {
    // The key is the interface itself, so the entry is always a T.
    return static_cast<T*>(Lookup(typeid(T)).get());
  }

  template <typename T>
  static bool Has() {
    return Contains(typeid(T));
  }

  /// One row of the first-use table: builds the service and registers it under its interface.
  struct StartupEntry {
    int order = 0;
    std::string name;  ///< The implementation's name, for logs.
    std::function<void()> make;
  };
  /// Adds a row to the first-use table. Called by REGISTER_STARTUP_DEPENDENCY before main; a row
  /// added after the first use of the locator is made and registered at once.
  static void AddStartupEntry(StartupEntry entry);

  /// Every entry as it stands, the services it holds kept alive.
  using Table = std::map<std::type_index, std::shared_ptr<void>>;
  static Table Entries();
  /// Puts back a table taken with `Entries`: entries registered since are gone, replaced ones
  /// are back.
  static void RestoreEntries(Table table);
  /// Makes every first-use service anew, in its order, each replacing the one registered under
  /// its interface; for whoever starts the game more than once in one process (the test pilot).
  static void RemakeStartupServices();

  /// The readable name that errors give for a type.
  static std::string TypeName(const std::type_info& type);

 private:
  struct Registry;

  static Registry& Instance();
  static void Store(const std::type_info& key, std::shared_ptr<void> object);
  static std::shared_ptr<void> Lookup(const std::type_info& key);
  static bool Contains(const std::type_info& key);
};

namespace detail {
template <typename Interface, typename Implementation>
struct StartupDependencyRegistrar {
  StartupDependencyRegistrar(int order, const char* name) {
    static_assert(std::is_base_of_v<Interface, Implementation>);
    DependencyLocator::AddStartupEntry(
        {order, name,
         [] { DependencyLocator::Register<Interface>(std::make_shared<Implementation>()); }});
  }
};
}  // namespace detail

/// The places in the first-use order. Services not listed here are registered by whoever makes
/// them (the leaderboard cache, by the start-up sequence).
enum StartupOrder : int {
  kStartupMessageService = 1,
  kStartupBackendService = 2,
  kStartupSocialService = 3,
  kStartupAppRatingService = 4,
  kStartupAnalytics = 5,
  kStartupPrivacyService = 6,
  kStartupGameDatabase = 7,
};

}  // namespace game

/// Makes `Implementation` on the first use of the locator and registers it under `Interface`.
#define REGISTER_STARTUP_DEPENDENCY(Interface, Implementation, order)                \
  static const ::game::detail::StartupDependencyRegistrar<Interface, Implementation> \
      kStartupDependency_##Implementation(order, #Implementation)
