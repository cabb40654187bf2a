#pragma once

// An alarm plate of the HUD (a crew at a ship's rails, the last call before they are aboard): one
// shows at a time. A plate coming into use sends the one still on screen back to the HUD's pool
// at once, so that two never show over each other, half faded, and the one read is the newest.
// Its tween controller plays each new showing's pop and, near its end, its fade; a plate back on
// screen after a pause carries on where it stood, as its time does.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class HudAlarmPlate : public engine::Component {
 public:
  /// The plate on screen now, or none.
  static inline engine::Ref<HudAlarmPlate> showing;

  static void Describe(engine::Type<HudAlarmPlate>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
