/*
 * Remembers the object's local scale on creation, then on each enable starts a routine that waits
 * for the screen manager before applying the factor. Disabling writes the remembered scale back,
 * so repeated enables do not compound.
 */
#include "game/ui/layout/global_ui_element_scaling.h"

#include "engine/scene/field_codec.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
constexpr float kTolerance = 0.01f;
}

void GlobalUIElementScaling::Describe(engine::Type<GlobalUIElementScaling>& type) {
  type.Field("localScaleAdjustment", &GlobalUIElementScaling::localScaleAdjustment,
             "multiplies the global element factor");
}
REGISTER_COMPONENT(GlobalUIElementScaling, engine::Component);

void GlobalUIElementScaling::OnCreate() { unScaledScale_ = object().localScale(); }

void GlobalUIElementScaling::OnEnable() { StartRoutine(ScaleOnceReady()); }

void GlobalUIElementScaling::OnDisable() { object().SetLocalScale(unScaledScale_); }

engine::Routine GlobalUIElementScaling::ScaleOnceReady() {
  co_await engine::Until(
      [] { return ScreenManager::instance && ScreenManager::instance->isReady(); });
  float factor = ScreenManager::instance->globalUIElementScaleFactor;
  // From just above 0.99 to just below 1.01 nothing is written, so localScaleAdjustment is not
  // applied either.
  if (factor > 1 - kTolerance && factor < 1 + kTolerance) co_return;
  object().SetLocalScale(localScaleAdjustment * unScaledScale_ * factor);
}

}  // namespace game
