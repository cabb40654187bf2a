#pragma once

// Marks a section of a level: flying into its trigger volume tells the level which section the
// player has reached and where the player would start again.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace game {

class LevelSectionScript : public engine::Component {
 public:
  int sectionNumber = 0;
  std::string sectionName;
  engine::Ref<engine::SceneObject> sectionSpawnPointTransform;  ///< Its child "SpawnPoint".

  /// Number, name and respawn point of the section entered.
  static inline engine::Event<int, std::string, engine::Ref<engine::SceneObject>>
      OnSectionActivated;
  static inline engine::Event<> OnSectionDeActivated;

  static void Describe(engine::Type<LevelSectionScript>& type);

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
