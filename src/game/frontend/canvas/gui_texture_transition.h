#pragma once

// Fades a group of pictures in from a colour (black by default) to their shown grey, and back
// out through that colour to transparent, after which it switches itself off.

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Widget;
}

namespace game {

class GUITextureTransition : public engine::Component {
 public:
  enum class State { FadeIn = 0, Displaying = 1, FadeOut = 2, Hidden = 3 };

  State state = State::Hidden;
  engine::Color fadeColor{0, 0, 0, 1};
  engine::Color visibleColor{0.5f, 0.5f, 0.5f, 1};
  std::vector<engine::Ref<engine::Widget>> guiTextures;
  engine::Color transparentTargetColor{0, 0, 0, 0};

  void FadeIn();
  void FadeOut();

  static void Describe(engine::Type<GUITextureTransition>& type);

 private:
  engine::Routine FadeInRoutine();
  engine::Routine FadeOutRoutine();
  void StepTowards(engine::Color target);
  void SetAll(engine::Color color);
  engine::Widget* First() const;
};

ENUM_NAMES(GUITextureTransition::State, FadeIn, Displaying, FadeOut, Hidden);

}  // namespace game
