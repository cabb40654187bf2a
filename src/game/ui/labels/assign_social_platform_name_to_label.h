#pragma once

// Shows the name of the platform's game service on a label, in the player's language, once the
// text database is in.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class AssignSocialPlatformNameToLabel : public engine::Component {
 public:
  bool forceUpperCase = true;

  static void Describe(engine::Type<AssignSocialPlatformNameToLabel>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowWhenTextsAreIn();
};

}  // namespace game
