#include "game/ui/aiming/sight_reach_cue.h"

#include "engine/scene/field_codec.h"
#include "engine/widgets/widget.h"
#include "game/player/weapons/player_weapons_aim_script.h"

namespace game {

void SightReachCue::OnEnable() {
  if (engine::Widget* sight = marker.TryGet(); sight && !haveMarkerColor_) {
    markerColor_ = sight->color;
    haveMarkerColor_ = true;
  }
  showing_ = true;  // so that the first call paints
  Show(false);
}

void SightReachCue::OnDisable() { Show(false); }

void SightReachCue::LateUpdate() { Show(PlayerWeaponsAimScript::SightOnATargetOutOfReach()); }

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
      .Field("outOfReachColor", &SightReachCue::outOfReachColor);
}
REGISTER_COMPONENT(SightReachCue, engine::Component);

}  // namespace game
