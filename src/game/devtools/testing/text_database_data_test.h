#pragma once

// Holds one entry of the text database for a developer to inspect.

#include "engine/scene/component.h"
#include "game/core/text/text_database_data.h"

namespace game {

class TextDatabaseDataTest : public engine::Component {
 public:
  TextDatabaseData textDatabaseData;

  static void Describe(engine::Type<TextDatabaseDataTest>& type);
};

}  // namespace game
