#pragma once

// Shows the box round the models below its object: in the world with lines, and on the screen
// as a green rectangle on the developer overlay.

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class ChildRenderMeshBounds : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ModelRenderer>> childMeshRenderers;
  engine::Bounds worldSpaceBounds;
  engine::Rect viewSpaceBounds;  ///< Viewport 0..1.

  static void Describe(engine::Type<ChildRenderMeshBounds>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Draw();

  bool collected_ = false;
  int pass_ = 0;
};

}  // namespace game
