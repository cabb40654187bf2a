#pragma once

// Keeps a colour of its renderer's own materials at the fog's colour, so that a far backdrop
// melts into the horizon as the weather changes.

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class AssignFogColorToMaterial : public engine::Component {
 public:
  std::string colorPropertyName = "_Color";

  static void Describe(engine::Type<AssignFogColorToMaterial>& type);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<engine::ModelRenderer> m_meshRenderer;
  engine::Color m_previousColor{1, 0, 1, 1};  // magenta, so that the first frame assigns
};

}  // namespace game
