#pragma once

// A heading of the result table: "PRIMARY OBJECTIVES", "BONUS OBJECTIVES".

#include <string>

#include "engine/scene/component.h"

namespace game {

class ObjectiveCatgeoryHeader : public engine::Component {
 public:
  std::string headerText;

  static void Describe(engine::Type<ObjectiveCatgeoryHeader>& type);

 protected:
  void Update() override;
};

}  // namespace game
