/*
 * Chooses the object to lock on to from those whose indicator frames overlap a screen zone. Zone
 * events fill two linked lists: objectsWithinLockZone holds an object once, while frames_ pairs it
 * with the colliders that brought it in. Update prunes both, then NearestInSight filters by frame
 * visibility, sorts by distance and tests the line of sight; the result goes to closestObject and
 * targetLock. The removal event is subscribed to once the game systems are ready, and disabling
 * undoes the subscriptions and empties the lists.
 */
#include "game/ui/hud/screen_space_targeting.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_trigger_zone.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/progress/scoring/game_play_stats_script.h"
#include "game/ui/gui_system.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/level_object_indicator.h"

namespace game {

namespace {

// Below this a frame's final alpha is not seen.
constexpr float kShownAlpha = 0.01f;

// An inactive indicator gives null, so its frame cannot enter. OnZoneExit does its own lookup
// without that test, so an object whose indicator has been switched off can still be taken out.
LevelObjectIndicator* IndicatorOf(const engine::UiCollider& collider) {
  engine::SceneObject* parent = collider.object().parent();
  return parent && parent->active() ? parent->GetComponent<LevelObjectIndicator>() : nullptr;
}

}  // namespace

void ScreenSpaceTargeting::Describe(engine::Type<ScreenSpaceTargeting>& type) {
  type.Field("debug", &ScreenSpaceTargeting::debug, "log what enters and leaves")
      .Field("rayCastLayerMask", &ScreenSpaceTargeting::rayCastLayerMask,
             "layers that block the line to the object");
}
REGISTER_COMPONENT(ScreenSpaceTargeting, engine::Component);

void ScreenSpaceTargeting::OnEnable() {
  if (auto* zone = object().GetComponent<engine::UiTriggerZone>()) {
    zone->OnZoneEnter.Add(this, &ScreenSpaceTargeting::OnZoneEnter);
    zone->OnZoneExit.Add(this, &ScreenSpaceTargeting::OnZoneExit);
  }
  if (GameSystems::isReady)
    OnGameSystemsReady();
  else
    GameSystems::OnGameSystemsAreReady.Add(this, &ScreenSpaceTargeting::OnGameSystemsReady);
}

void ScreenSpaceTargeting::OnGameSystemsReady() {
  worldCamera_ = HudProjection::HudCamera();
  // This runs directly from OnEnable or from the ready event; the flag keeps the removal handler
  // from being added twice, while the camera is refreshed either way.
  if (listening_) return;
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Add(
      this, &ScreenSpaceTargeting::OnRemoveLevelObjectFromGame);
  listening_ = true;
}

void ScreenSpaceTargeting::OnDisable() {
  if (auto* zone = object().GetComponent<engine::UiTriggerZone>()) {
    zone->OnZoneEnter.Remove(this, &ScreenSpaceTargeting::OnZoneEnter);
    zone->OnZoneExit.Remove(this, &ScreenSpaceTargeting::OnZoneExit);
  }
  GameSystems::OnGameSystemsAreReady.Remove(this, &ScreenSpaceTargeting::OnGameSystemsReady);
  GamePlayStatsScript::OnRemoveLevelObjectFromGame.Remove(
      this, &ScreenSpaceTargeting::OnRemoveLevelObjectFromGame);
  listening_ = false;
  // The zone's contacts end with it, so nothing in it may stay locked.
  objectsWithinLockZone.clear();
  frames_.clear();
  closestObject = nullptr;
  targetLock = false;
}

bool ScreenSpaceTargeting::InZone(const engine::SceneObject& object) const {
  return std::any_of(
      objectsWithinLockZone.begin(), objectsWithinLockZone.end(),
      [&](const engine::Ref<engine::SceneObject>& each) { return each.TryGet() == &object; });
}

void ScreenSpaceTargeting::OnZoneEnter(engine::UiCollider& collider) {
  if (debug)
    engine::log::Info("ScreenSpaceTargetting : OnTriggerEnter: {}", collider.object().name());
  LevelObjectIndicator* indicator = IndicatorOf(collider);
  engine::SceneObject* target = indicator ? indicator->pointAtGameObject.TryGet() : nullptr;
  if (!target) return;
  // Recorded before the duplicate test, because a second frame of an object already listed still
  // counts in FrameShown.
  frames_.emplace_back(*target, collider);
  if (InZone(*target)) return;
  objectsWithinLockZone.emplace_back(*target);
  if (debug)
    engine::log::Info("ScreenSpaceTargetting : Added object to lock zone : {}", target->name());
}

void ScreenSpaceTargeting::OnZoneExit(engine::UiCollider& collider) {
  engine::SceneObject* parent = collider.object().parent();
  auto* indicator = parent ? parent->GetComponent<LevelObjectIndicator>() : nullptr;
  engine::SceneObject* target = indicator ? indicator->pointAtGameObject.TryGet() : nullptr;
  // The first exit drops the object with all its frames, so a later exit of another of its frames
  // returns here.
  if (!target || !InZone(*target)) return;
  std::erase_if(objectsWithinLockZone, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == target;
  });
  ForgetFrames(target);
  if (debug)
    engine::log::Info("ScreenSpaceTargetting : removed object from lock zone : {}", target->name());
}

void ScreenSpaceTargeting::OnRemoveLevelObjectFromGame(engine::SceneObject* sender,
                                                       GamePlayStatsScript* stats) {
  if (!sender || !stats) return;
  // Other types are not handled here; Update drops them once their reference is empty or they are
  // inactive.
  if (stats->type != LevelObjectType::Enemy && stats->type != LevelObjectType::SubEnemy) return;
  std::erase_if(objectsWithinLockZone, [&](const engine::Ref<engine::SceneObject>& each) {
    return each.TryGet() == sender;
  });
  ForgetFrames(sender);
}

void ScreenSpaceTargeting::ForgetFrames(const engine::SceneObject* object) {
  // Pairs whose object or collider no longer exists go too, whichever object was passed.
  std::erase_if(frames_, [&](const auto& frame) {
    return !frame.first || !frame.second || frame.first.TryGet() == object;
  });
}

bool ScreenSpaceTargeting::FrameShown(const engine::SceneObject& object) const {
  for (const auto& [target, collider] : frames_) {
    // One visible frame is enough. A collider without a widget has no alpha to judge and counts as
    // shown; an object with no recorded frame does not.
    if (target.TryGet() != &object || !collider) continue;
    const auto* widget = collider->GetComponent<engine::Widget>();
    if (!widget || widget->finalAlpha() > kShownAlpha) return true;
  }
  return false;
}

engine::SceneObject* ScreenSpaceTargeting::NearestInSight() const {
  engine::Camera* camera = worldCamera_.TryGet();
  // Without a camera, distance is measured from the zone's own object.
  glm::vec3 eye = camera ? camera->object().position() : object().position();
  std::vector<std::pair<float, engine::SceneObject*>> shown;
  for (const engine::Ref<engine::SceneObject>& each : objectsWithinLockZone) {
    engine::SceneObject* candidate = each.TryGet();
    if (!candidate || !FrameShown(*candidate)) continue;
    glm::vec3 offset = candidate->position() - eye;
    // The squared distance gives the same order without a root: offsets (3, 4, 0) and (0, 0, 6)
    // compare as 25 and 36.
    shown.emplace_back(glm::dot(offset, offset), candidate);
  }
  // Nearest first, the earlier entry of two as near; one that the scenery hides is passed over,
  // so that it does not keep the player from locking one in plain sight behind it.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Lines are cast in order of distance and stop at the first clear one, so objects farther off
  // cost no cast.
  for (const auto& [distance, candidate] : shown)
    if (!LineIsBlocked(*candidate)) return candidate;
  return nullptr;
}

bool ScreenSpaceTargeting::LineIsBlocked(const engine::SceneObject& target) const {
  engine::Camera* camera = worldCamera_.TryGet();
  auto* root = object().GetComponentInParent<engine::UIRoot>();
  // When no line can be cast, or no layer is set to block, nothing counts as hidden; with the
  // default mask of 0 the nearest shown object wins.
  if (!camera || !root || rayCastLayerMask == 0) return false;
  // The world point under the zone, on the HUD's plane in front of the camera.
  glm::vec3 local = root->object().InverseTransformPoint(object().position());
  // The zone's place becomes view pixels, then a fraction of the view: pixel 480 of a width of
  // 1920 gives 0.25.
  glm::vec2 pixels = root->UiToView(glm::vec2(local));
  glm::vec2 view = glm::vec2(engine::UIRoot::viewSize());
  GUISystem* gui = GUISystem::instance.TryGet();
  float depth = gui ? gui->worldCameraOffsetDistance : camera->nearClip;
  glm::vec3 start = camera->ViewportToWorldPoint({pixels.x / view.x, pixels.y / view.y, depth});
  // Any hit counts, with no test of what was hit, so the target's own colliders would count too if
  // their layer were in the mask.
  return engine::Physics::Linecast(start, target.position(), rayCastLayerMask).has_value();
}

void ScreenSpaceTargeting::Update() {
  engine::Camera* camera = worldCamera_.TryGet();
  // A working camera is kept. One that is gone or disabled is replaced only if there is a world
  // camera to take over.
  if (!camera || !camera->isActiveAndEnabled()) {
    if (engine::Camera* current = HudProjection::WorldCamera()) worldCamera_ = current;
  }
  // Empty references must go first, as the next pass dereferences every entry left.
  std::erase_if(objectsWithinLockZone,
                [](const engine::Ref<engine::SceneObject>& each) { return !each; });
  std::erase_if(objectsWithinLockZone,
                [](const engine::Ref<engine::SceneObject>& each) { return !each->activeSelf(); });
  // Comes after the object list is pruned, since InZone reads that list; the frames of an object
  // just dropped then go in the same update.
  std::erase_if(frames_, [&](const auto& frame) {
    return !frame.first || !frame.second || !InZone(*frame.first);
  });
  engine::SceneObject* closest = NearestInSight();
  // Written on every update, so a lock ends as soon as no candidate passes, and closestObject is
  // then empty.
  closestObject = closest;
  targetLock = closest != nullptr;
}

}  // namespace game
