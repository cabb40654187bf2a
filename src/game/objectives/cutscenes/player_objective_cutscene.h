#pragma once

// A cut-scene about one player objective, usually a sweep around the cargo ship it concerns.
// Binders inside the cut-scene point its cameras at that ship.

#include "engine/scene/ref.h"
#include "game/level/cutscenes/ingame_cutscene.h"

namespace game {

class PlayerObjective;

class PlayerObjectiveCutscene : public IngameCutscene {
 public:
  engine::Ref<PlayerObjective> playerObjective;

  /// The object of the objective's cargo ship, or none.
  engine::SceneObject* CargoShipObject() const;

  static void Describe(engine::Type<PlayerObjectiveCutscene>& type);
};

}  // namespace game
