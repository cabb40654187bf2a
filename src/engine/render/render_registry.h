#pragma once

// The drawable components that are enabled on active objects, each kind in the order it was
// enabled (a fixed order, never the order of addresses). Components add themselves on enable and
// leave on disable. The registry also records every drawn pose at the end of each tick, for the
// renderer to blend between ticks.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class RenderRegistry {
 public:
  template <typename T>
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
  /// Counts the changes of a kind's list, so that what is derived from it can be kept.
  template <typename T>
  static std::uint64_t Version() {
    return VersionOf<T>();
  }
  template <typename T>
  static void Add(T* component) {
    auto& list = List<T>();
    if (std::find(list.begin(), list.end(), component) == list.end()) {
      list.push_back(component);
      ++VersionOf<T>();
    }
    Attach();
  }
  template <typename T>
  static void Remove(T* component) {
    auto& list = List<T>();
    const auto gone = std::remove(list.begin(), list.end(), component);
    if (gone == list.end()) return;
    list.erase(gone, list.end());
    ++VersionOf<T>();
  }

  /// Hooks the pose recording and the expiry of timed lines into the present world, once.
  static void Attach();
  /// Records the poses now (the end-of-tick hook does this on its own).
  static void RecordPoses();

 private:
  template <typename T>
  static std::uint64_t& VersionOf() {
    static std::uint64_t version = 0;
    return version;
  }
};

}  // namespace engine
