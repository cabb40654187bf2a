#pragma once

// Keeps a label's text and colour the same as another's, every frame while it shows or once
// when enabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class SlaveLabel : public engine::Component {
 public:
  bool updateEverFrame = true;  ///< While this label's alpha is above 0.
  bool copyText = true;
  bool copyColor = false;
  engine::Ref<engine::UILabel> masterLabel;

  void UpdateLabel();

  static void Describe(engine::Type<SlaveLabel>& type);

 protected:
  void OnEnable() override { UpdateLabel(); }
  void Update() override;
};

}  // namespace game
