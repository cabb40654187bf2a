#pragma once

// The units with local avoidance in the running world, moved together once a tick after the
// late updates, in the order they were made.

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class LocalAvoidance;
class World;
template <typename T>
class PerWorld;

class AvoidanceSimulation {
 public:
  static AvoidanceSimulation& Get();
  static AvoidanceSimulation* TryGet();
  explicit AvoidanceSimulation(World& world);
  ~AvoidanceSimulation();

  void Add(LocalAvoidance& agent);
  void Remove(LocalAvoidance& agent);
  void Step();

  struct Query;

 private:
  friend class PerWorld<AvoidanceSimulation>;
  std::map<std::uint64_t, LocalAvoidance*> agents_;
  std::unique_ptr<Query> query_;
  // Lives as long as the world's copy of our hook: a new world at the same address is not ours.
  std::weak_ptr<int> worldAlive_;
};

}  // namespace engine
