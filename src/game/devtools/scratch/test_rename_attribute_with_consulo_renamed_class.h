#pragma once

// Fields kept from a test of renaming authored values; it has no behaviour.

#include <string>
#include "engine/scene/component.h"
#include "game/objectives/objectives/player_objective_settings.h"

namespace game {

class TestRenameAttributeWithConsuloRenamedClass : public engine::Component {
 public:
  std::string thisIsPublicStringPigeon = "Pigeon";
  int thisIsPublicInt = 69;
  PlayerObjectiveSettings myNestedClass;

  static void Describe(engine::Type<TestRenameAttributeWithConsuloRenamedClass>& type);
};

}  // namespace game
