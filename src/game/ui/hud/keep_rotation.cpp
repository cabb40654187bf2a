/*
 * Rewrites the object's rotation from its parent's in each late update, and leaves an object
 * without a parent alone.
 */
#include "game/ui/hud/keep_rotation.h"

#include "engine/math/rotation.h"
#include "game/ui/gui_system.h"

namespace game {

void KeepRotation::Describe(engine::Type<KeepRotation>&) {}
REGISTER_COMPONENT(KeepRotation, engine::Component);

void KeepRotation::LateUpdate() {
  engine::SceneObject* parent = object().parent();
  if (!parent) return;
  GUISystem* gui = GUISystem::instance.TryGet();
  // With no GUISystem the local branch below is taken.
  if (gui && gui->attachToWorldCamera) {
    object().SetRotation(parent->rotation());
    return;
  }
  object().SetLocalEulerAngles(-parent->eulerAngles());
}

}  // namespace game
