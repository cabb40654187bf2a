/*
 * Works out how far the camera must turn to face what the arrow points at, and writes it as whole
 * degrees. Each LateUpdate takes the point from PointedAt, measures it with LevelTurn and rounds
 * it with SaidDegrees, where 0 means an empty label. The figure is placed anew before the check
 * for unchanged text, because the arrow can turn while the number stays the same.
 */
#include "game/ui/indicators/arrow_turn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/rounding.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_label.h"
#include "game/ui/gui_system.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/boarding_event_indicator.h"
#include "game/ui/indicators/indicator_placement.h"

namespace game {

namespace {
constexpr float kNoDirection = 1e-4f;
}

void ArrowTurn::Describe(engine::Type<ArrowTurn>& type) {
  type.Field("leastDegrees", &ArrowTurn::leastDegrees, "degrees; a smaller turn is not said")
      .Field("stepDegrees", &ArrowTurn::stepDegrees, "degrees");
}
REGISTER_COMPONENT(ArrowTurn, engine::Component);

float ArrowTurn::LevelTurn(glm::vec3 forward, glm::vec3 toPoint) {
  const glm::vec2 look(forward.x, forward.z);
  const glm::vec2 way(toPoint.x, toPoint.z);
  // Normalizing a vector with almost no level part would give a meaningless direction; SaidDegrees
  // turns the -1 into 0.
  if (glm::length(look) < kNoDirection || glm::length(way) < kNoDirection) return -1;
  const float cosine = glm::dot(glm::normalize(look), glm::normalize(way));
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

int ArrowTurn::SaidDegrees(float turn) const {
  if (turn < 0 || turn < leastDegrees) return 0;
  // At least 1, so that a step of 0 cannot divide by zero.
  const float step = std::max(stepDegrees, 1.0f);
  // With a step of 10, a turn of 124 gives 12 * 10 = 120. With a step of 50, 180 would give 200,
  // which the cap below brings back to 180.
  const int said = engine::RoundToInt(turn / step) * static_cast<int>(step);
  return std::min(said, 180);
}

glm::vec3 ArrowTurn::BesideArrow(glm::quat parentRotation, float distance, int& side) {
  const glm::vec3 tip = parentRotation * glm::vec3(0, 1, 0);
  // Nearly straight up or down the arrow names no side: the last one holds.
  constexpr float kSideways = 0.05f;
  if (tip.x > kSideways) side = 1;
  if (tip.x < -kSideways) side = -1;
  // Undoing the parent's rotation leaves the offset level: for a parent turned a quarter to the
  // left, the side is -1 and the local offset is (0, distance, 0).
  return glm::inverse(parentRotation) * glm::vec3(static_cast<float>(side) * distance, 0, 0);
}

void ArrowTurn::OnEnable() {
  // Measured once, from the layout, before LateUpdate starts to overwrite the local position.
  if (besideDistance_ < 0) besideDistance_ = glm::length(object().localPosition());
  placement_ = object().GetComponentInParent<IndicatorPlacement>();
  boarding_ = object().GetComponentInParent<BoardingEventIndicator>();
  shown_ = -1;
}

bool ArrowTurn::PointedAt(glm::vec3& point) const {
  if (const IndicatorPlacement* placement = placement_.TryGet()) {
    // A placement that is not initialized yet has no point to give, and the boarding is not tried
    // in its stead.
    if (!placement->initialized) return false;
    point = placement->PointAtWorldPosition();
    return true;
  }
  const BoardingEventIndicator* boarding = boarding_.TryGet();
  const engine::SceneObject* boat = boarding ? boarding->pointAtGameObject.TryGet() : nullptr;
  if (!boat) return false;
  point = boat->position();
  return true;
}

void ArrowTurn::LateUpdate() {
  auto* label = object().GetComponent<engine::UILabel>();
  if (!label) return;
  const IndicatorPlacement* placement = placement_.TryGet();
  const engine::Camera* camera = placement ? placement->worldCamera() : nullptr;
  if (!camera) camera = HudProjection::PlayerCamera();
  int said = 0;
  glm::vec3 point(0);
  if (camera && PointedAt(point)) {
    const engine::SceneObject& eye = camera->object();
    said = SaidDegrees(LevelTurn(eye.forward(), point - eye.position()));
  }
  // Level beside the arrow, on its side; with the UI carried by the world camera the arrow's
  // turn is the panel's too, and the figure keeps its place as laid out.
  const GUISystem* gui = GUISystem::instance.TryGet();
  const engine::SceneObject* parent = object().parent();
  if (parent && besideDistance_ > 0 && !(gui && gui->attachToWorldCamera))
    object().SetLocalPosition(BesideArrow(parent->rotation(), besideDistance_, side_));
  if (said == shown_) return;
  shown_ = said;
  label->SetText(said > 0 ? std::to_string(said) + "\u00B0" : std::string());
}

}  // namespace game
