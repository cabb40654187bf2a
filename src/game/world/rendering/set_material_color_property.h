#pragma once

// Holds one colour property of a renderer's material at an authored colour, every frame.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class SetMaterialColorProperty : public engine::Component {
 public:
  engine::Color color = engine::Color::white;
  std::string propertyName;
  engine::Ref<engine::ModelRenderer> renderer;

  static void Describe(engine::Type<SetMaterialColorProperty>& type);

 protected:
  void Update() override;
};

}  // namespace game
