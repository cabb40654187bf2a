#include "game/core/services/dependency_locator.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace game {

struct DependencyLocator::Registry {
  std::mutex lock;  // guards `dependencies` alone; no service code runs while it is held
  std::map<std::type_index, std::shared_ptr<void>> dependencies;
};

namespace {

// The table is filled by static objects of other files, so it must exist before any of them.
std::vector<DependencyLocator::StartupEntry>& PendingStartup() {
  static std::vector<DependencyLocator::StartupEntry> entries;
  return entries;
}

// Set once the table has been made; later rows are made at once.
bool& StartupDone() {
  static bool done = false;
  return done;
}

// The whole table, kept in its order once the services have been made, for a remake.
std::vector<DependencyLocator::StartupEntry>& MadeStartup() {
  static std::vector<DependencyLocator::StartupEntry> entries;
  return entries;
}

void MakeAll(const std::vector<DependencyLocator::StartupEntry>& entries) {
  for (const DependencyLocator::StartupEntry& entry : entries) entry.make();
}

}  // namespace

DependencyLocator::Registry& DependencyLocator::Instance() {
  static Registry registry;
  if (!StartupDone()) {
    // Set first: making a service may use the locator, which must not start the table again.
    StartupDone() = true;
    std::vector<StartupEntry>& entries = MadeStartup();
    entries = std::move(PendingStartup());
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const StartupEntry& a, const StartupEntry& b) { return a.order < b.order; });
    MakeAll(std::vector<StartupEntry>(entries));
  }
  return registry;
}

void DependencyLocator::AddStartupEntry(StartupEntry entry) {
  if (StartupDone()) {
    entry.make();
    MadeStartup().push_back(std::move(entry));
    return;
  }
  PendingStartup().push_back(std::move(entry));
}

void DependencyLocator::RemakeStartupServices() {
  Instance();
  // A copy: making a service may add a row.
  MakeAll(std::vector<StartupEntry>(MadeStartup()));
}

DependencyLocator::Table DependencyLocator::Entries() {
  Registry& registry = Instance();
  std::lock_guard guard(registry.lock);
  return registry.dependencies;
}

void DependencyLocator::RestoreEntries(Table table) {
  Registry& registry = Instance();
  Table replaced;
  {
    std::lock_guard guard(registry.lock);
    replaced.swap(registry.dependencies);
    registry.dependencies = std::move(table);
  }
  // The services let go here, outside the lock, may reach the locator as they end.
}

void DependencyLocator::Store(const std::type_info& key, std::shared_ptr<void> object) {
  Registry& registry = Instance();
  std::lock_guard guard(registry.lock);
  registry.dependencies[std::type_index(key)] = std::move(object);
}

std::shared_ptr<void> DependencyLocator::Lookup(const std::type_info& key) {
  Registry& registry = Instance();
  {
    std::lock_guard guard(registry.lock);
    auto found = registry.dependencies.find(std::type_index(key));
    if (found != registry.dependencies.end()) return found->second;
  }
  throw std::logic_error(fmt::format("Dependency of type {} is not registered.", TypeName(key)));
}

bool DependencyLocator::Contains(const std::type_info& key) {
  Registry& registry = Instance();
  std::lock_guard guard(registry.lock);
  return registry.dependencies.contains(std::type_index(key));
}

std::string DependencyLocator::TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return name;
}

}  // namespace game
