/*
 * Owns the graphs of the running world and schedules the work on them. Path requests gather in one
 * list, which the Input hook moves aside and answers at the next tick; changed boxes become a
 * queue of tiles, which the EndOfTick hook rebuilds a few at a time. Replacing the graphs also
 * drops the queued tiles, since these name graphs by index. Masks are turned into a graph index in
 * one place, GraphFor.
 */
#include "engine/navigation/navigation.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"

namespace engine {

namespace {

constexpr std::uint32_t kFileMagic = 0x4B564E46;  // "KVNF"
constexpr std::uint32_t kFileVersion = 1;

PerWorld<Navigation> gNavigation;

}  // namespace

Navigation* Navigation::TryGet() { return gNavigation.TryGet(); }

Navigation& Navigation::Get() { return gNavigation.Get(); }

Navigation::Navigation(World& world) {
  // Requests made during a tick are answered at the start of the next one; obstacle updates run
  // once the tick's logic has moved everything.
  auto alive = std::make_shared<int>(0);
  worldAlive_ = alive;
  world.AddPhaseHook(World::Phase::Input, [this, alive] { AnswerRequests(); });
  world.AddPhaseHook(World::Phase::EndOfTick, [this, alive] { RunUpdates(); });
}

Navigation::~Navigation() = default;

NavigationGraph* Navigation::graph(int index) const {
  if (index < 0 || index >= static_cast<int>(graphs_.size())) return nullptr;
  return graphs_[index].get();
}

void Navigation::Clear() {
  graphs_.clear();
  requests_.clear();
  // A callback may call this while AnswerRequests walks the list, so the entries are marked and
  // not erased.
  for (Request& request : answering_) request.cancelled = true;
  pendingTiles_.clear();
  pendingSet_.clear();
}

void Navigation::Bake(const std::vector<NavigationGraphSettings>& graphs) {
  // Built aside first: when a graph's settings are refused with an exception, the old graphs stay
  // in place. Requests are kept and will be answered on the new graphs.
  std::vector<std::unique_ptr<NavigationGraph>> baked;
  for (const NavigationGraphSettings& settings : graphs) {
    baked.push_back(std::make_unique<NavigationGraph>(settings));
    baked.back()->Bake();
  }
  graphs_ = std::move(baked);
  pendingTiles_.clear();
  pendingSet_.clear();
}

std::vector<std::uint8_t> Navigation::Save() const {
  std::vector<std::uint8_t> out;
  // Values go out in the machine's own byte order, and Load copies them back the same way.
  auto put = [&](std::uint32_t value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
  };
  put(kFileMagic);
  put(kFileVersion);
  put(static_cast<std::uint32_t>(graphs_.size()));
  for (const auto& graph : graphs_) graph->Write(out);
  return out;
}

void Navigation::Load(std::span<const std::uint8_t> bytes) {
  // Cuts four bytes off the front of the span. The graphs are then read from the same span, each
  // leaving it at the start of the next.
  auto take = [&](const char* what) {
    if (bytes.size() < 4)
      throw std::runtime_error(fmt::format("the navigation file ends inside its {}", what));
    std::uint32_t value;
    std::memcpy(&value, bytes.data(), 4);
    bytes = bytes.subspan(4);
    return value;
  };
  if (take("header") != kFileMagic) throw std::runtime_error("not a navigation graph file");
  const std::uint32_t version = take("header");
  if (version != kFileVersion)
    throw std::runtime_error(
        fmt::format("navigation file version {} (this build reads {})", version, kFileVersion));
  const std::uint32_t count = take("header");
  // A mask has 32 bits, so a graph beyond that could not be chosen.
  if (count > 32) throw std::runtime_error("the navigation file's header is damaged");
  std::vector<std::unique_ptr<NavigationGraph>> loaded;
  for (std::uint32_t i = 0; i < count; ++i) {
    try {
      loaded.push_back(NavigationGraph::Read(bytes));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(fmt::format("graph {}: {}", i, e.what()));
    }
  }
  // The graphs must use up the file exactly; bytes left over mean that the count or a size is
  // wrong.
  if (!bytes.empty()) throw std::runtime_error("the navigation file has bytes after its graphs");
  // Reached only when everything has been read, which is what keeps the old graphs after an
  // exception.
  graphs_ = std::move(loaded);
  pendingTiles_.clear();
  pendingSet_.clear();
}

void Navigation::LoadOrBake(const std::filesystem::path& file,
                            const std::vector<NavigationGraphSettings>& graphs, StaleGraphs stale) {
  std::string reason;
  if (std::ifstream in{file, std::ios::binary}) {
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    try {
      Load(bytes);
    } catch (const std::runtime_error& e) {
      // A damaged file is not baked over, even with Rebuild: the exception leaves before the
      // writing below.
      throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
    if (graphs_.size() != graphs.size()) reason = "it holds another number of graphs";
    for (std::size_t i = 0; reason.empty() && i < graphs.size(); ++i) {
      // Compared after the constructor's clamping, as the stored settings were clamped too.
      if (!(graphs_[i]->settings() == NavigationGraph(graphs[i]).settings()))
        reason = fmt::format("graph {} was baked with other settings", i);
      else if (graphs_[i]->bakedHash() != graphs_[i]->InputsHash())
        reason = fmt::format("the colliders under graph {} have changed", i);
    }
    if (reason.empty()) return;
  } else {
    reason = "there is none";
  }
  if (stale == StaleGraphs::Fail) {
    // Load has already put the outdated graphs in place, so they are taken out before the
    // exception.
    graphs_.clear();
    throw std::runtime_error(
        fmt::format("{}: the navigation graphs are out of date: {}", file.string(), reason));
  }
  log::Info("navigation: baking {} because {}", file.string(), reason);
  Bake(graphs);
  const std::vector<std::uint8_t> bytes = Save();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed write is logged and no more, as the baked graphs are already in use.
  if (!out) log::Error("navigation: {} could not be written", file.string());
}

// --- requests
// -------------------------------------------------------------------------------------

int Navigation::GraphFor(std::uint32_t mask) const {
  // The lowest set bit that has a graph wins: with two graphs, mask 6 gives graph 1 and mask 4
  // gives -1. Stopping at 32 keeps the shift within the mask's width.
  for (std::size_t i = 0; i < graphs_.size() && i < 32; ++i)
    if ((mask >> i) & 1u) return static_cast<int>(i);
  return -1;
}

void Navigation::RequestPath(const Component& requester, glm::vec3 from, glm::vec3 to,
                             std::uint32_t graphMask, PathCallback callback) {
  Ref<Component> owner(const_cast<Component&>(requester));
  // Dropping the old request first keeps it to one for each requester.
  Cancel(requester);
  requests_.push_back({owner.id(), owner, from, to, graphMask, std::move(callback)});
}

void Navigation::Cancel(const Component& requester) {
  const std::uint64_t id = Ref<Component>(const_cast<Component&>(requester)).id();
  std::erase_if(requests_, [&](const Request& r) { return r.requester == id; });
  // One due now, whose turn has not come, is cancelled too: its callback never comes.
  for (Request& request : answering_)
    if (request.requester == id) request.cancelled = true;
}

NavigationPath Navigation::FindPath(glm::vec3 from, glm::vec3 to, std::uint32_t mask) const {
  const int index = GraphFor(mask);
  // A mask that matches no graph gives a path as it is first made, without a search.
  if (index < 0) return {};
  return graphs_[index]->FindPath(from, to);
}

bool Navigation::IsClear(glm::vec3 from, glm::vec3 to, std::uint32_t mask) const {
  const int index = GraphFor(mask);
  return index >= 0 && graphs_[index]->IsClear(from, to);
}

void Navigation::AnswerRequests() {
  // Requests made by the callbacks below wait for the next tick; one may cancel or replace
  // another requester's request that is due now.
  answering_ = std::move(requests_);
  // A vector that was moved from may hold anything, so it is emptied before callbacks add to it.
  requests_.clear();
  for (std::size_t i = 0; i < answering_.size(); ++i) {
    if (answering_[i].cancelled) continue;
    Component* owner = answering_[i].owner.TryGet();
    // A requester that has gone away gets no answer, and no search is spent on it.
    if (!owner) continue;
    // Searched just before its own callback, so a path reflects what earlier callbacks did to the
    // graphs.
    const NavigationPath path = FindPath(answering_[i].from, answering_[i].to, answering_[i].mask);
    // The callback may request again, which may grow `requests_` but never `answering_`.
    const PathCallback callback = answering_[i].callback;
    try {
      // An exception ends only this answer and the others still get theirs. An empty callback
      // throws as well and is logged the same way.
      callback(path);
    } catch (const std::exception& e) {
      log::Error("{}: a path callback threw: {}", owner->DebugName(), e.what());
    }
  }
  answering_.clear();
}

// --- updates
// --------------------------------------------------------------------------------------

void Navigation::UpdateGraphs(const Bounds& box) {
  for (std::size_t g = 0; g < graphs_.size(); ++g)
    for (auto [x, z] : graphs_[g]->TilesToUpdate(box)) {
      auto key = std::make_tuple(static_cast<int>(g), x, z);
      // The set tells whether a tile is waiting and the queue keeps the order, so both must change
      // together. A tile asked for again keeps its first place.
      if (pendingSet_.insert(key).second) pendingTiles_.push_back(key);
    }
}

void Navigation::RunUpdates() {
  // At one tile a tick, ten waiting tiles take ten ticks.
  for (int done = 0; done < kTilesPerTick && !pendingTiles_.empty(); ++done) {
    auto [g, x, z] = pendingTiles_.front();
    pendingTiles_.pop_front();
    // The tile may be queued again from here on. The rebuild looks at the colliders as they are
    // now, not as they were when the tile was queued.
    pendingSet_.erase({g, x, z});
    if (NavigationGraph* target = graph(g)) target->RebuildTile(x, z);
  }
}

}  // namespace engine
