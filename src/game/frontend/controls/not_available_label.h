#pragma once

// Says whether the chosen controls have their device: "Controller Found" or "No Compatible
// Controller Connected", in the player's language.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/text/text_database_data.h"

namespace engine {
class UILabel;
}

namespace game {

class NotAvailableLabel : public engine::Component {
 public:
  TextDatabaseData notAvailableTextDatabaseEntry;
  TextDatabaseData availableTextDatabaseEntry;
  std::string notAvailableText = "No Compatible Controller Connected";
  std::string availableText = "Controller Found";

  static void Describe(engine::Type<NotAvailableLabel>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Localise();
};

}  // namespace game
