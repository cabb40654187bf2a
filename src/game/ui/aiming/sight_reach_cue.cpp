/*
 * Each LateUpdate turns two answers from PlayerWeaponsAimScript into widget state: one drives the
 * marker's colour and the label's alpha, the other the ring's place and alpha. Show acts only when
 * its answer differs from showing_, while ShowTaken places the ring anew each frame, since target
 * and camera may both have moved. OnEnable must read the marker's own colour before its first
 * Show, which paints with it.
 */
#include "game/ui/aiming/sight_reach_cue.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "game/player/targeting/targeting_properties.h"
#include "game/player/weapons/player_weapons_aim_script.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/screen_manager.h"

namespace game {

void SightReachCue::OnEnable() {
  // Read once only, so a later enabling cannot take a changed tint for the marker's own colour.
  if (engine::Widget* sight = marker.TryGet(); sight && !haveMarkerColor_) {
    markerColor_ = sight->color;
    haveMarkerColor_ = true;
  }
  showing_ = true;  // so that the first call paints
  Show(false);
  if (engine::Widget* ring = taken.TryGet()) ring->SetAlpha(0);
}

void SightReachCue::OnDisable() {
  Show(false);
  if (engine::Widget* ring = taken.TryGet()) ring->SetAlpha(0);
}

void SightReachCue::LateUpdate() {
  Show(PlayerWeaponsAimScript::SightOnATargetOutOfReach());
  ShowTaken();
}

void SightReachCue::ShowTaken() {
  engine::Widget* ring = taken.TryGet();
  if (!ring) return;
  const engine::SceneObject* target = PlayerWeaponsAimScript::SightTarget();
  engine::Camera* camera = HudProjection::HudCamera();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  // A z of 0 stands for "nothing to ring", so the one test below covers a missing target, camera
  // or screen manager as well as a target behind the camera.
  glm::vec3 seen{0};
  if (target && camera && screens) {
    const auto* properties = target->GetComponent<TargetingProperties>();
    seen = camera->WorldToViewportPoint(target->position() +
                                        (properties ? properties->BullsEyeOffset : glm::vec3(0)));
  }
  if (seen.z <= 0) {
    ring->SetAlpha(0);
    return;
  }
  // This object stands at the marker's place on the HUD; the ring is placed from there.
  const glm::vec2 onHud = glm::vec2(seen) * screens->VisibleUIRectResolution();
  // With the target at (900, 500) on the HUD and this object at (800, 450), the ring's local
  // position becomes (100, 50).
  const glm::vec2 from(object().localPosition());
  ring->object().SetLocalPosition({onHud - from, ring->object().localPosition().z});
  ring->SetAlpha(1);
}

void SightReachCue::Show(bool outOfReach) {
  if (outOfReach == showing_) return;
  showing_ = outOfReach;
  if (engine::Widget* sight = marker.TryGet(); sight && haveMarkerColor_)
    sight->SetColor(outOfReach ? outOfReachColor : markerColor_);
  if (engine::Widget* words = label.TryGet()) words->SetAlpha(outOfReach ? 1 : 0);
}

void SightReachCue::Describe(engine::Type<SightReachCue>& type) {
  type.Field("marker", &SightReachCue::marker)
      .Field("label", &SightReachCue::label)
      .Field("taken", &SightReachCue::taken)
      .Field("outOfReachColor", &SightReachCue::outOfReachColor);
}
REGISTER_COMPONENT(SightReachCue, engine::Component);

}  // namespace game
