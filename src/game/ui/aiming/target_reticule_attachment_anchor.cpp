/*
 * Copies the position of the HUD's playerTargetReticule to this object in each LateUpdate; while
 * the game systems are not ready, or the screen manager, in-game screen or reticule is absent, the
 * object keeps the place it has.
 */
#include "game/ui/aiming/target_reticule_attachment_anchor.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/in_game_screen_object.h"
#include "game/ui/screen_manager.h"

namespace game {

void TargetReticuleAttachmentAnchor::Describe(engine::Type<TargetReticuleAttachmentAnchor>&) {}
REGISTER_COMPONENT(TargetReticuleAttachmentAnchor, engine::Component);

void TargetReticuleAttachmentAnchor::LateUpdate() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  InGameScreenObject* hud = screens ? screens->GetIngameScreenObject() : nullptr;
  engine::SceneObject* reticule = hud ? hud->playerTargetReticule.TryGet() : nullptr;
  if (GameSystems::isReady && reticule) object().SetPosition(reticule->position());
}

}  // namespace game
