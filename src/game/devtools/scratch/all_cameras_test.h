#pragma once

// Lists the cameras on the developer overlay: how many, the main one, the others, and every main
// camera seen since it was enabled.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class AllCamerasTest : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Camera>> cameras;
  /// Each change of the main camera, by name and tag.
  std::vector<std::string> cameraHistory;

  static void Describe(engine::Type<AllCamerasTest>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Draw();

  engine::Ref<engine::Camera> m_previousCamera;
  int pass_ = 0;
};

}  // namespace game
