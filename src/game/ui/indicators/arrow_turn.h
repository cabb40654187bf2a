#pragma once

// Says beside an arrow at the screen's edge how far round the thing it points at lies ("120°"),
// the turn that brings it ahead, for an arrow alone says only which way to turn: one standing at
// the side of the view may point at something just off the edge or at something behind. The
// turn is measured level, from the way the camera looks to the way to the thing, in steps of
// ten degrees so that it does not flicker, and is not said for a small turn. The figure stands
// level beside the arrow on the side the arrow points to, as far from it as it was laid out, so
// that "120°" to the left of an arrow reads as a turn to the left.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

class BoardingEventIndicator;
class IndicatorPlacement;

class ArrowTurn : public engine::Component {
 public:
  float leastDegrees = 30;  ///< A smaller turn is not said.
  float stepDegrees = 10;   ///< The turn is said in whole steps of this.

  /// The level turn, in degrees 0..180, from looking along `forward` to looking along `toPoint`;
  /// none (a negative value) when either has no level direction.
  static float LevelTurn(glm::vec3 forward, glm::vec3 toPoint);
  /// The turn as said: in whole steps, or 0 for none said.
  int SaidDegrees(float turn) const;
  /// Where, in the space of a parent turned by `parentRotation`, a figure `distance` away stands
  /// level beside an arrow whose tip is the parent's up axis: on the side the tip points to, or,
  /// for an arrow pointing straight up or down, on `side` (-1 left, 1 right). `side` becomes the
  /// side taken.
  static glm::vec3 BesideArrow(glm::quat parentRotation, float distance, int& side);

  static void Describe(engine::Type<ArrowTurn>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // Where the arrow points: at what its placement follows, or at a boarding's boat.
  bool PointedAt(glm::vec3& point) const;

  engine::Ref<IndicatorPlacement> placement_;
  engine::Ref<BoardingEventIndicator> boarding_;
  int shown_ = -1;
  float besideDistance_ = -1;  // as laid out; negative until first enabled
  int side_ = 1;
};

}  // namespace game
