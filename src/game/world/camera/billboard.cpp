/*
 * Each frame picks a camera and then sets the object's rotation from it according to the mode. The
 * in-game screen's camera comes first and the engine's main camera stands in for it. Until the
 * game systems are ready, only the main camera found on enabling is used.
 */
#include "game/world/camera/billboard.h"

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void Billboard::Describe(engine::Type<Billboard>& type) {
  type.Field("billboardingMode", &Billboard::billboardingMode)
      .Operation("AssignInGameCamera", &Billboard::AssignInGameCamera);
}
REGISTER_COMPONENT(Billboard, engine::Component);

void Billboard::AssignInGameCamera() {
  engine::Camera* camera = nullptr;
  if (const ScreenManager* screens = ScreenManager::instance.TryGet()) {
    if (const InGameScreenObject* screen = screens->ingameScreen.TryGet())
      camera = screen->GetInGameCamera();
  }
  // Covers a missing screen manager, a missing in-game screen and a screen without a camera alike.
  m_worldCamera = camera ? camera : engine::Camera::main();
}

void Billboard::OnEnable() {
  m_worldCamera = engine::Camera::main();
  if (GameSystems::isReady) AssignInGameCamera();
}

// `Vertical` faces the camera about the world's vertical axis only.
void Billboard::Update() {
  // Looked up again every frame, so a switch of the in-game camera takes effect at once.
  if (GameSystems::isReady) AssignInGameCamera();
  const engine::Camera* camera = m_worldCamera.TryGet();
  if (!camera) return;
  engine::SceneObject& self = object();
  const glm::vec3 eye = camera->object().position();
  switch (billboardingMode) {
    case BillboaringMode::BillBoard:
      self.LookAt(eye);
      break;
    case BillboaringMode::Horizontal:
      // A fixed rotation: the camera's position plays no part.
      self.SetRotation(engine::LookRotation({0, 1, 0}));
      break;
    case BillboaringMode::Vertical:
      // Taking the object's own height keeps the aim level: with the eye at (3, 10, 4) and the
      // object at height 2, it looks at (3, 2, 4).
      self.LookAt({eye.x, self.position().y, eye.z});
      break;
    case BillboaringMode::Never:
      break;
  }
}

}  // namespace game
