#pragma once

// What the level asks of the pilot right now, read as a player reads the screen: a target of
// the aiming lesson once it may be locked, or a mark that asks for the lock to be held on it;
// else the objective in progress and its target (a
// ring to fly through, a boat to follow, a float to hold in the sights, a pad to land on); else
// the pirate closest to boarding the ship; else the nearest target that can be shot down; else a
// credit or a weapon crate floating near the ship. A gun that stands still is fought from beyond
// its reach, and its reach is left first of all. In a race it is the start ring, then the gate
// that is lit to fly next. In a fleet, a crew boarding another ship than the one the helicopter
// is by comes before the nearest pirate. A ring of hoops round a ship, with no pirate in sight,
// is flown round once before anything else. An area the level asks the helicopter to stay in is
// got back into before anything else, and kept to when there is nothing else to do. A field of
// small bergs is broken from a distance from which the whole field stays in the sights, one berg
// straight after the other.

#include <string>

namespace engine {
class SceneObject;
}

namespace game {
class PlayerObjectivesManager;
}

namespace playtest {

class Cockpit;

struct PilotGoal {
  enum class Kind {
    None,
    FlyThrough,
    Follow,
    Aim,
    Tag,
    Shoot,
    Land,
    Hunt,
    StandOff,
    Collect,
    Race,
    RoundHouse,
    BreakIce
  };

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
  /// In a fleet: a hunt for the pirate at the ship whose boarding runs closest to its end, when
  /// that is not the ship nearest the helicopter; no goal otherwise.
  static PilotGoal RepelBoarding(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                                 const engine::SceneObject* chased = nullptr);
  /// With nothing in sight and no ship to stay with: a hunt for the nearest pirate left, however
  /// far off, as the marker at the edge of the screen shows the way to it; no goal otherwise.
  static PilotGoal Afield(const Cockpit& cockpit, const engine::SceneObject& helicopter,
                          const engine::SceneObject* chased = nullptr);
  /// A ring of hoops drawn round a ship, not yet flown round in this level, with no pirate in
  /// sight: the hoop to fly through next, in ring order from the nearest; no goal otherwise.
  static PilotGoal RoundHouse(const Cockpit& cockpit, const engine::SceneObject& helicopter);
  static std::string_view KindName(Kind kind);

  /// The mark that asks for the lock to be held on it, once it may be locked; none otherwise.
  static const engine::SceneObject* MarkToLock(const Cockpit& cockpit);
  /// The target is an iceberg of a field of them still standing.
  static bool InIceField(const Cockpit& cockpit, const engine::SceneObject& target);
  /// What an area that the level asks to stay in is round, to be followed closely; with
  /// `outside`, only once the helicopter has left the area and its countdown runs.
  static PilotGoal AreaToKeep(const game::PlayerObjectivesManager& objectives, bool outside);

  /// The pick-up nearest to `from` that floats within `range` units of it, or none: a credit or
  /// a weapon crate, as the spinning things over the water are read.
  static const engine::SceneObject* NearestPickup(const Cockpit& cockpit,
                                                  const engine::SceneObject& from, float range);
};

}  // namespace playtest
