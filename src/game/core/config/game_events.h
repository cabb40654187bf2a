#pragma once

// Two in-game interface events that pass between the HUD and the follow camera without either
// knowing the other.

#include "engine/scene/event.h"

namespace game {

struct GameEvents {
  struct InGameUI {
    /// The camera preset to use; -1 for the next one.
    static inline engine::Event<int> OnChangeCameraPos;
    static inline engine::Event<float> OnChangeVelocityInput;

    static void RaiseOnChangeCameraPos(int index) { OnChangeCameraPos.Raise(index); }
    static void RaiseOnChangeVelocityInput(float value) { OnChangeVelocityInput.Raise(value); }
  };
};

}  // namespace game
