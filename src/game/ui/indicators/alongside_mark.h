#pragma once

// A part of a boat's indicator that tells whether her crew is going aboard a ship: shown only
// while the boat lies at the ship's rails with her boarding under way (or, set the other way,
// only while she does not), so that among many pirates' brackets the ones alongside stand out
// by their shape. It follows the boat of the level object indicator it sits under.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class LevelObjectIndicator;

class AlongsideMark : public engine::Component {
 public:
  bool whileAlongside = true;  ///< Shown while the boat is alongside; false: shown while not.

  /// Whether this boat lies at a ship's rails with her crew going aboard.
  static bool Alongside(const engine::SceneObject& boat);

  static void Describe(engine::Type<AlongsideMark>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Show();

  engine::Ref<LevelObjectIndicator> indicator_;
};

}  // namespace game
