#pragma once

// Makes a HUD object follow the target reticule, off screen as well.

#include "engine/scene/component.h"

namespace game {

class TargetReticuleAttachmentAnchor : public engine::Component {
 public:
  static void Describe(engine::Type<TargetReticuleAttachmentAnchor>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
