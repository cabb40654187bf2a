#pragma once

// The box a level is played in: pirates count as present while inside it, and the player is
// turned back at its edges.

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace game {

class PlayableArea : public engine::Component {
 public:
  /// The world bounds of its box collider.
  engine::Bounds Bounds() const;
};

}  // namespace game
