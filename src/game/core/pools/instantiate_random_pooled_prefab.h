#pragma once

// When enabled, makes one of its templates at its place with a chance, then returns its own
// object to the level's pools: a spawner that is spent on use.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class InstantiateRandomPooledPrefab : public engine::Component {
 public:
  enum class Mode { None = 0, OnEnable = 1, OnDisable = 2, Both = 3 };

  Mode createPrefabEvent = Mode::OnEnable;
  float probability = 100;  ///< Percent.
  std::vector<engine::Ref<engine::SceneObject>> prefabsToSpawn;

  /// A draw in 0..100 below `probability`.
  bool TestProbability() const;

  static void Describe(engine::Type<InstantiateRandomPooledPrefab>& type);

 protected:
  void OnEnable() override;
};

ENUM_NAMES(InstantiateRandomPooledPrefab::Mode, None, OnEnable, OnDisable, Both);

}  // namespace game
