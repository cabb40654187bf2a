#pragma once

// What the level asks of the pilot right now, read as a player reads the screen: a target of
// the aiming lesson once it may be locked; else the objective in progress and its target (a
// ring to fly through, a boat to follow, a float to hold in the sights, a pad to land on); else
// the pirate closest to boarding the ship; else the nearest target that can be shot down.

#include <string>

namespace engine {
class SceneObject;
}

namespace playtest {

class Cockpit;

struct PilotGoal {
  enum class Kind { None, FlyThrough, Follow, Aim, Tag, Shoot, Land, Hunt };

  Kind kind = Kind::None;
  const engine::SceneObject* target = nullptr;
  /// For following: the distances, in units, between which the lead is followed well.
  float nearDistance = 0;
  float farDistance = 0;
  /// For a hunt: the ship the pirate is after, if there is one.
  const engine::SceneObject* guarded = nullptr;
  /// For a hunt: the pirate keeps its distance from the helicopter (a gunboat or a gunship on its
  /// circle round it), so it is run down at full throttle rather than waited for.
  bool closeIn = false;

  /// The goal for this picture. The pirate already chased, if any, is kept unless another comes
  /// clearly closer to boarding, so that the sights do not swap between boats side by side.
  static PilotGoal Current(const Cockpit& cockpit, const engine::SceneObject* chased = nullptr);
  static std::string_view KindName(Kind kind);
};

}  // namespace playtest
