#pragma once

// The content check's rule for the edges of each level's world, run by `vantorr-content check`:
//
//   - every drawn landmass (land and ice: the models of the `coast` group but for the wrecks and
//     buildings, whose colliders are also shaped for rounds) that reaches into the level's
//     playable area, above the lowest the helicopter can fly, has a solid collider of its own (or
//     of the body it is part of) that holds all of it there, so the helicopter meets rock
//     wherever rock is drawn;
//   - the playable area lies inside what is built: something drawn (the far mountains) stands
//     all round it, and none of that scenery without a collider reaches into it, so a player is
//     turned back before anything that has no back side.
//
// A level is a scene of the level catalogue; its playable area is the box of its `PlayableArea`.
// Each error names the scene file and the object's path in it.

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

namespace game {

class WorldEdgesCheck {
 public:
  static std::vector<std::string> Run(engine::ContentLibrary& library);
};

}  // namespace game
