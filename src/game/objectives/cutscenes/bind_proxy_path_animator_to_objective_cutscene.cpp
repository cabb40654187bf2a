/*
 * On start, finds the cut-scene that knows the objective and hands the object of its cargo ship to
 * a path animator as external target. This happens once, so an objective given to the cut-scene
 * later does not reach the animator.
 */
#include "game/objectives/cutscenes/bind_proxy_path_animator_to_objective_cutscene.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/objectives/cutscenes/player_objective_cutscene.h"
#include "game/world/paths/proxy_path_animator.h"

namespace game {

void BindProxyPathAnimatorToObjectiveCutscene::Describe(
    engine::Type<BindProxyPathAnimatorToObjectiveCutscene>& type) {
  using B = BindProxyPathAnimatorToObjectiveCutscene;
  type.Field("autoBindToParentObjectiveCutscene", &B::autoBindToParentObjectiveCutscene)
      .Field("playerObjectiveCutscene", &B::playerObjectiveCutscene)
      .Field("ProxyPathAnimator", &B::ProxyPathAnimator);
}
REGISTER_COMPONENT(BindProxyPathAnimatorToObjectiveCutscene, engine::Component);

void BindProxyPathAnimatorToObjectiveCutscene::Start() {
  if (autoBindToParentObjectiveCutscene) {
    // The search result replaces an authored reference even when nothing is found, so that
    // reference counts only with the flag off.
    playerObjectiveCutscene = object().GetComponentInParent<PlayerObjectiveCutscene>();
  }
  const PlayerObjectiveCutscene* cutscene = playerObjectiveCutscene.TryGet();
  game::ProxyPathAnimator* animator = ProxyPathAnimator.TryGet();
  // A cut-scene without a ship still writes, leaving the animator with no external target.
  if (cutscene && animator) animator->externalTargetTransform = cutscene->CargoShipObject();
}

}  // namespace game
