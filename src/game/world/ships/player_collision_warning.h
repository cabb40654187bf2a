#pragma once

// A danger zone that warns the player: while anything is inside its trigger volume an in-game
// warning text is on screen, and the first thing to enter also sounds the warning. The text is
// the authored one of the `InstantiateIngameText` beside it; which bodies count is up to the
// volume's shape and the physics layers.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class InstantiateIngameText;

class PlayerCollisionWarning : public engine::Component {
 public:
  bool debug = false;
  std::string nameOfAudioItem;  ///< Sounded when the zone stops being empty; none when empty.
  /// In order of entry; an object that enters twice is listed twice.
  std::vector<engine::Ref<engine::SceneObject>> objectsWithinCollisionZone;

  engine::SceneObject* shownText() const { return _textPrefab.TryGet(); }

  static void Describe(engine::Type<PlayerCollisionWarning>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;

 private:
  void RemoveText();

  engine::Ref<InstantiateIngameText> _instantiateIngameText;
  engine::Ref<engine::SceneObject> _textPrefab;
};

}  // namespace game
