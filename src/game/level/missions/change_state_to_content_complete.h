#pragma once

// A mission state that marks the level's content as done: AI objectives stop, while the
// mission itself has not ended yet.

#include "engine/scene/component.h"

namespace game {

class ChangeStateToContentComplete : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeStateToContentComplete>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
