#pragma once

// How tagging reads the player's weapon lock: the helicopter's targeting, and whether it is
// locked on to given targeting properties.

namespace game {

class PlayerTargeting;
class TargetingProperties;

/// The targeting of the current player's helicopter, or none.
PlayerTargeting* CurrentPlayerTargeting();
bool IsLockedOn(const PlayerTargeting* targeting, const TargetingProperties* properties);

}  // namespace game
