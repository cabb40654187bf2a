#pragma once

// Lays out the sections of an endless level one after another along z, 200 units apart, keeps a
// fixed number of them alive around the player and recycles the oldest once the player has
// flown past it. The first five sections are always of the first kind, the rest drawn at random.

#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelBuilder : public engine::Component {
 public:
  static constexpr float kSectionLength = 200;  ///< Units along z.
  static constexpr std::size_t kSectionsOfTheFirstKind = 5;

  bool debug = false;
  glm::vec3 buildingStartPos{0};
  engine::Ref<engine::SceneObject> prefab;
  engine::Ref<engine::SceneObject> ParentSectionsToThisTransform;
  int numberOfSections = 0;  ///< Built at the start; up to one more stays alive.
  float recycleOffset = 0;   ///< Units past the oldest section before another is built.
  glm::vec3 minSize{0};
  glm::vec3 maxSize{0};
  std::vector<engine::Ref<engine::SceneObject>> sectionTypes;    ///< Section templates.
  std::vector<engine::Ref<engine::SceneObject>> sectionHistory;  ///< Every section built.
  glm::vec3 nextPosition{0};
  std::deque<engine::Ref<engine::SceneObject>> currentSectionsQueue;  ///< Oldest first.

  static void Describe(engine::Type<LevelBuilder>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Build();
  void Clear();
  void OnCleanUpLevel();
};

}  // namespace game
