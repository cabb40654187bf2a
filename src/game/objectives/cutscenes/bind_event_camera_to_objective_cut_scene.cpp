/*
 * On each enable, points the event camera at the cargo ship of an objective cutscene. A cutscene
 * that is already set takes precedence; the search through the parents runs only when none is set
 * and automatic binding is on.
 */
#include "game/objectives/cutscenes/bind_event_camera_to_objective_cut_scene.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/world/camera/fix_positioned_follow_camera_rig.h"

namespace game {

void BindEventCameraToObjectiveCutScene::Describe(
    engine::Type<BindEventCameraToObjectiveCutScene>& type) {
  using B = BindEventCameraToObjectiveCutScene;
  type.Field("autoBindToParentObjectiveCutscene", &B::autoBindToParentObjectiveCutscene)
      .Field("playerObjectiveCutscene", &B::playerObjectiveCutscene)
      .Field("eventCamera", &B::eventCamera);
}
REGISTER_COMPONENT(BindEventCameraToObjectiveCutScene, engine::Component);

void BindEventCameraToObjectiveCutScene::OnEnable() {
  if (autoBindToParentObjectiveCutscene && !playerObjectiveCutscene) {
    // The cutscene found is stored in the field, so later enables reuse it while the reference
    // holds.
    playerObjectiveCutscene = object().GetComponentInParent<PlayerObjectiveCutscene>();
  }
  const PlayerObjectiveCutscene* cutscene = playerObjectiveCutscene.TryGet();
  FixPositionedFollowCameraRig* camera = eventCamera.TryGet();
  if (!cutscene || !camera) return;
  engine::SceneObject* ship = cutscene->CargoShipObject();
  // The ship is read once per enable, so a change of ship shows only after enabling again. A null
  // ship is passed on too and replaces the earlier target.
  camera->lookAtObject = ship;
  engine::log::Info("BindEventCameraToObjectiveCutScene: lookAtObject: {}",
                    ship ? ship->DebugName() : std::string("none"));
}

}  // namespace game
