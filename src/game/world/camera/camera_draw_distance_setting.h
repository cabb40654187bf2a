#pragma once

// A level's draw distance: while enabled, camera rigs switched on or off take their far clip
// plane from it (times the rig's factor) instead of from the fog.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CameraDrawDistanceSetting : public engine::Component {
 public:
  float farClipPlane = 20000;  ///< Units.

  /// The setting in effect, or none. Any setting's disabling clears it.
  static inline engine::Ref<CameraDrawDistanceSetting> Instance;

  static void Describe(engine::Type<CameraDrawDistanceSetting>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
