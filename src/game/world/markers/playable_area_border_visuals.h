#pragma once

// Shows the far edge of the playable area as a glowing wall when the player comes near it, lit
// round the player's position.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class PlayableArea;

class PlayableAreaBorderVisuals : public engine::Component {
 public:
  float hideRendererThreshold = 500;  ///< Units along x or z.
  engine::Ref<engine::SceneObject> trackedTransform;
  engine::Ref<engine::ModelRenderer> renderer;
  engine::Ref<PlayableArea> playableArea;

  bool IsClose() const;

  static void Describe(engine::Type<PlayableAreaBorderVisuals>& type);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
