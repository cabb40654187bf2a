#pragma once

// Puts a text of the text table, in the player's language, on the label of its object, as soon
// as the table is there.

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "game/core/text/text_database_data.h"

namespace game {

class AssignTextDataBaseText : public engine::Component {
 public:
  bool forceUpper = false;
  TextDatabaseData textDatabaseEntry;

  static void Describe(engine::Type<AssignTextDataBaseText>& type);

 protected:
  void OnEnable() override;

 private:
  void Localise();
  engine::Task<> LocaliseWhenLoaded();
};

}  // namespace game
