#pragma once

// `Navigation` is the path finding of the running level: its graphs (chosen by mask, bit n =
// graph n; by convention 0 is the sea and 1 the air), the path requests of its units, and the
// updates that keep the graphs matching moving obstacles. Requests are answered in a later tick,
// never inside the call; updates are merged by tile and spread over ticks by count.
//
// Graph files are ours: bytes that `Save` writes and `Load` reads, with the hash of the inputs
// each graph was baked from, so that `LoadOrBake` notices a level that was edited since.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navigation/navigation_graph.h"
#include "engine/navigation/navigation_path.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class World;
template <typename T>
class PerWorld;

/// What `LoadOrBake` does with a file whose inputs no longer match the level.
enum class StaleGraphs { Rebuild, Fail };

class Navigation {
 public:
  using PathCallback = std::function<void(const NavigationPath&)>;
  /// Tiles rebuilt per tick at most, so that a moving obstacle never stalls a tick.
  static constexpr int kTilesPerTick = 1;

  static Navigation& Get();
  static Navigation* TryGet();
  explicit Navigation(World& world);
  ~Navigation();

  bool hasGraphs() const { return !graphs_.empty(); }
  std::size_t graphCount() const { return graphs_.size(); }
  NavigationGraph* graph(int index) const;

  /// Bakes one graph per entry from the physics world now, replacing any graphs.
  void Bake(const std::vector<NavigationGraphSettings>& graphs);
  std::vector<std::uint8_t> Save() const;
  /// Replaces the graphs with those in the bytes; throws std::runtime_error (and keeps the old
  /// graphs) when the bytes are damaged.
  void Load(std::span<const std::uint8_t> bytes);
  /// Loads the file when its graphs match `graphs` and the level's colliders; otherwise bakes
  /// and writes it again (Rebuild) or throws (Fail). A damaged file throws either way.
  void LoadOrBake(const std::filesystem::path& file,
                  const std::vector<NavigationGraphSettings>& graphs, StaleGraphs stale);
  /// Drops graphs, requests and updates: the level is gone.
  void Clear();

  /// One outstanding request per requester: a new one, or Cancel, drops the old, whose callback
  /// never comes. The callback runs in a later tick, and may request again.
  void RequestPath(const Component& requester, glm::vec3 from, glm::vec3 to,
                   std::uint32_t graphMask, PathCallback callback);
  void Cancel(const Component& requester);

  /// Makes the box match the blocking colliders now in it, over the next ticks. Does nothing
  /// without a graph; may be called every tick by many obstacles.
  void UpdateGraphs(const Bounds& box);
  std::size_t pendingTiles() const { return pendingTiles_.size(); }

  /// Immediate searches, for tools and tests.
  NavigationPath FindPath(glm::vec3 from, glm::vec3 to, std::uint32_t graphMask) const;
  bool IsClear(glm::vec3 from, glm::vec3 to, std::uint32_t graphMask) const;

 private:
  friend class PerWorld<Navigation>;
  struct Request {
    std::uint64_t requester;
    Ref<Component> owner;
    glm::vec3 from, to;
    std::uint32_t mask;
    PathCallback callback;
    bool cancelled = false;  // while being answered: cancelled by an earlier callback
  };
  void AnswerRequests();
  void RunUpdates();
  int GraphFor(std::uint32_t mask) const;

  // Lives as long as the world's copies of our hooks: a new world at the same address is not ours.
  std::weak_ptr<int> worldAlive_;
  std::vector<std::unique_ptr<NavigationGraph>> graphs_;
  std::vector<Request> requests_;
  std::vector<Request> answering_;  // the requests of this tick, while their callbacks run
  std::deque<std::tuple<int, int, int>> pendingTiles_;  // graph, x, z in request order
  std::set<std::tuple<int, int, int>> pendingSet_;
};

}  // namespace engine
