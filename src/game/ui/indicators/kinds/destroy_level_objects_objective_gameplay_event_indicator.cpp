/*
 * Keeps one sprite stretched over an objective target and its active parts, with the target's text
 * above it. Update resolves the target from eventSender, hands it to the placement beside it, and
 * from then on calls SizeSprite each frame until the objective completes. A missing sender or a
 * completed target ends in SendOnIndicatorNotNeededEvent. The label text outlives a hide of the
 * whole HUD through hiddenWithTheHud_, which OnDisable sets and OnEnable consumes.
 */
#include "game/ui/indicators/kinds/destroy_level_objects_objective_gameplay_event_indicator.h"

#include "engine/math/rounding.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/objectives/targets/player_objective_target.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/indicator_placement.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {
// Applied per frame, not per second: from 100 towards 200 the size goes to 160, then 184. Being
// above one half, it also closes a last gap of one unit, which a smaller factor would round away.
constexpr float kSizeEasing = 0.6f;  // of the way to the wanted size per frame
}

void DestroyLevelObjectsObjectiveGameplayEventIndicator::Describe(
    engine::Type<DestroyLevelObjectsObjectiveGameplayEventIndicator>& type) {
  type.Field("boundingBoxPadding",
             &DestroyLevelObjectsObjectiveGameplayEventIndicator::boundingBoxPadding)
      .Field("useObjectivTargetName",
             &DestroyLevelObjectsObjectiveGameplayEventIndicator::useObjectivTargetName)
      .Field("label", &DestroyLevelObjectsObjectiveGameplayEventIndicator::label)
      .Field("indicatorSprite",
             &DestroyLevelObjectsObjectiveGameplayEventIndicator::indicatorSprite);
}
REGISTER_COMPONENT(DestroyLevelObjectsObjectiveGameplayEventIndicator,
                   GamePlayEventIndicatorWithPlacement);

void DestroyLevelObjectsObjectiveGameplayEventIndicator::OnEnable() {
  GamePlayEventIndicatorWithPlacement::OnEnable();
  engine::UILabel* text = label.TryGet();
  // The flag has to be read before it is reset below. Clearing the text after a HUD hide would
  // leave the label blank, because Update writes it only while no target is held.
  if (useObjectivTargetName && text && !hiddenWithTheHud_) text->SetText("");
  hiddenWithTheHud_ = false;
}

void DestroyLevelObjectsObjectiveGameplayEventIndicator::OnDisable() {
  GamePlayEventIndicatorWithPlacement::OnDisable();
  // Hidden with the whole HUD (a pause) it keeps the target's text for when it comes back.
  hiddenWithTheHud_ = object().activeSelf();
}

void DestroyLevelObjectsObjectiveGameplayEventIndicator::OnDestroy() {
  playerObjectiveTarget_ = nullptr;
  eventSender = nullptr;
}

void DestroyLevelObjectsObjectiveGameplayEventIndicator::Update() {
  engine::SceneObject* sender = eventSender.TryGet();
  if (!sender) {
    engine::log::Info("event sender is null");
    SendOnIndicatorNotNeededEvent();
    return;
  }
  // Runs until the sender yields a target, so a sender without that component is asked again each
  // frame. Label and placement are set up only in the frame the target is found.
  if (!playerObjectiveTarget_) {
    playerObjectiveTarget_ = sender->GetComponent<PlayerObjectiveTarget>();
    PlayerObjectiveTarget* target = playerObjectiveTarget_.TryGet();
    engine::UILabel* text = label.TryGet();
    if (target && useObjectivTargetName && text) text->SetText(target->IndicatorText());
    if (IndicatorPlacement* where = placement(); where && target) {
      where->SetPointAtGameObject(&target->object());
      where->SetVisibilityFlagToTrue();
    }
  }
  PlayerObjectiveTarget* target = playerObjectiveTarget_.TryGet();
  if (!target) return;
  SizeSprite(*target);
  // Checked after sizing, so the frame still fits the parts in the frame of completion.
  if (target->objectiveTargetState == ObjectiveState::Completed) SendOnIndicatorNotNeededEvent();
}

void DestroyLevelObjectsObjectiveGameplayEventIndicator::SizeSprite(PlayerObjectiveTarget& target) {
  engine::Camera* camera = HudProjection::HudCamera();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::UISprite* sprite = indicatorSprite.TryGet();
  // Without a camera, screen manager or sprite, the frame and label keep their last size and
  // position.
  if (!camera || !screens || !sprite) return;
  glm::vec2 gui = screens->VisibleUIRectResolution();
  // Viewport fractions times the visible UI size give GUI units, so 0.5 across a width of 1920 is
  // 960; the depth is dropped.
  auto onGui = [&](glm::vec3 world) {
    return glm::vec2(camera->WorldToViewportPoint(world)) * gui;
  };
  // Both corners start at the target's own position, so it is always inside the box and low never
  // exceeds high, even with no parts left.
  glm::vec2 low = onGui(target.object().position());
  glm::vec2 high = low;
  for (const engine::Ref<engine::SceneObject>& part : target.children) {
    engine::SceneObject* child = part.TryGet();
    // Parts that are gone or switched off no longer count, which lets the frame close in on those
    // that remain.
    if (!child || !child->activeSelf()) continue;
    glm::vec2 at = onGui(child->position());
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const float p = boundingBoxPadding;
  glm::vec2 wanted = high * (1 + p) - low * (1 - p);
  glm::vec2 now(static_cast<float>(sprite->width), static_cast<float>(sprite->height));
  glm::vec2 next = now + (wanted - now) * kSizeEasing;
  sprite->SetSize(engine::RoundToInt(next.x), engine::RoundToInt(next.y));
  // Uses the height just set, so the label moves with the eased frame: at height 200 and padding
  // 0.1 it sits at y 110.
  if (engine::UILabel* text = label.TryGet())
    text->object().SetLocalPosition({0, (1 + p) * static_cast<float>(sprite->height) / 2, 0});
}

}  // namespace game
