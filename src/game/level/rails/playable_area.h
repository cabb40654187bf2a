#pragma once

// The level's box-shaped play zone. Every tenth frame it lists the active enemies inside it,
// leaving out the last one or two once they head home, so that an objective that counts the
// enemies in the area does not wait for those.
//
// It is also the edge of the world a player can fly in: the helicopter's keeper of the area takes
// its four sides, turns the helicopter back within `turnBackDistance` of a side and holds it
// inside; the area itself makes the band along its sides the
// zone of a collision warning (`edgeWarning`), so the player is told why.

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace engine {
class Collider;
}

namespace game {

class PlayableArea : public engine::Component {
 public:
  static constexpr int kScanInterval = 10;  ///< Frames between two scans.

  /// Width of the band inside each side in which the helicopter is turned back, units; 0 lets it
  /// fly to the sides unturned (it is still held inside).
  float turnBackDistance = 0;
  /// An object whose box colliders become the band's four trigger volumes, in this object's
  /// frame; it carries the warning that the band sets off.
  engine::Ref<engine::SceneObject> edgeWarning;

  std::vector<engine::Ref<engine::SceneObject>> enemiesWithinArea;
  std::vector<engine::Ref<engine::SceneObject>> enemiesReturningToBase;

  /// The area's box in world axes.
  engine::Bounds Bounds() const;

  static void Describe(engine::Type<PlayableArea>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void ScanEnemies();
  void FitEdgeWarning();

  InterwalUpdateHelper m_interwalUpdateHelper;
  engine::Ref<engine::Collider> _collider;
};

}  // namespace game
