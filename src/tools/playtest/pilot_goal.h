#pragma once

// What the level asks of the pilot right now, read as a player reads the screen: a target of
// the aiming lesson once it may be locked; else the objective in progress and its target (a
// ring to fly through, a boat to follow, a float to hold in the sights, a pad to land on); else
// the nearest pirate in sight; else the nearest target that can be shot down.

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

  /// The goal for this picture.
  static PilotGoal Current(const Cockpit& cockpit);
  static std::string_view KindName(Kind kind);
};

}  // namespace playtest
