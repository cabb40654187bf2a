#pragma once

// The level's box-shaped play zone. Every tenth frame it lists the active enemies inside it,
// leaving out the last one or two once they head home, so that an objective that counts the
// enemies in the area does not wait for those.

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

  InterwalUpdateHelper m_interwalUpdateHelper;
  engine::Ref<engine::Collider> _collider;
};

}  // namespace game
