/*
 * Captures the local scale once on creation, and each enable multiplies that captured value, not
 * the current one, by the two factors. Disabling puts it back.
 */
#include "game/ui/layout/on_screen_controller_scale_factor.h"

#include "engine/scene/field_codec.h"
#include "game/ui/screen_manager.h"

namespace game {

void OnScreenControllerScaleFactor::Describe(engine::Type<OnScreenControllerScaleFactor>& type) {
  type.Field("localScaleAdjustment", &OnScreenControllerScaleFactor::localScaleAdjustment,
             "multiplies the on-screen controller factor");
}
REGISTER_COMPONENT(OnScreenControllerScaleFactor, engine::Component);

void OnScreenControllerScaleFactor::OnCreate() { unScaledScale_ = object().localScale(); }

void OnScreenControllerScaleFactor::OnEnable() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  // Nothing waits here: with no screen manager at this moment the scale stays as it is until the
  // next enable.
  if (!screens) return;
  object().SetLocalScale(unScaledScale_ * localScaleAdjustment *
                         screens->onScreenControllerScaleFactor);
}

void OnScreenControllerScaleFactor::OnDisable() { object().SetLocalScale(unScaledScale_); }

}  // namespace game
