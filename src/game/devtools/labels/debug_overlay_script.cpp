/*
 * Describes three frame-rate fields to the engine and registers their component, which has no
 * behaviour of its own.
 */
#include "game/devtools/labels/debug_overlay_script.h"

#include "engine/scene/field_codec.h"

namespace game {

void DebugOverlayScript::Describe(engine::Type<DebugOverlayScript>& type) {
  type.Field("frameRateCurrent", &DebugOverlayScript::frameRateCurrent, "pictures a second")
      .Field("frameRateMax", &DebugOverlayScript::frameRateMax, "pictures a second")
      .Field("frameRateMin", &DebugOverlayScript::frameRateMin, "pictures a second");
}
REGISTER_COMPONENT(DebugOverlayScript, engine::Component);

}  // namespace game
