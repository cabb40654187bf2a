#pragma once

// Awards the pilot's wings when its state is entered after a successful mission: it goes on the
// tutorial's end-sequence state, where success is known.

#include <string>

#include "engine/scene/component.h"

namespace game {

class EarnedWings : public engine::Component {
 public:
  std::string shortID = "Wings";

  void Completed();

  static void Describe(engine::Type<EarnedWings>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
