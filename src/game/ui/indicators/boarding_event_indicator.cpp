/*
 * Keeps a marker on a boarding, over the boat while it is in view and on the screen's edge while
 * it is not. OnEnable starts a routine that waits for eventSender; once ready_ is set, Update
 * follows the sender until it is gone or inactive, or its target is Completed or NotStarted.
 * ReturnToPool then hands the marker back, and OnDisable forgets the boat, so that the next use
 * waits for a new sender.
 */
#include "game/ui/indicators/boarding_event_indicator.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/targets/boarding_objective_target.h"
#include "game/ui/gui/gui_element_base_class.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/arrow_ring.h"
#include "game/ui/screen_manager.h"

namespace game {

namespace {

// Along the ring its arrow and the badge under it reach 34 GUI units to either side, and the time
// beside the badge reaches on to 152 on the side the marker's x axis points to, which is the way
// round the ring that its angle falls. It takes its room on the ring about the middle of that.
constexpr float kFromArrowToMiddle = (152 - 34) / 2.0f;
// 93 units to either side of a middle 59 units from the arrow: 59 + 93 = 152 and 59 - 93 = -34,
// the two ends.
constexpr float kHalfWidthAlongTheRing = (152 + 34) / 2.0f;

}  // namespace

void BoardingEventIndicator::Describe(engine::Type<BoardingEventIndicator>& type) {
  type.Field("borderEdge", &BoardingEventIndicator::borderEdge, "GUI units from the edge")
      .Field("pointAtGameObject", &BoardingEventIndicator::pointAtGameObject)
      .Field("onScreenSprite", &BoardingEventIndicator::onScreenSprite)
      .Field("offScreenSprite", &BoardingEventIndicator::offScreenSprite)
      .Field("onScreenHideDistance", &BoardingEventIndicator::onScreenHideDistance, "world units")
      .Field("indicatorPlacement", &BoardingEventIndicator::indicatorPlacement)
      .Field("rotateToPointAtObject", &BoardingEventIndicator::rotateToPointAtObject)
      .Field("markerHeight", &BoardingEventIndicator::markerHeight, "world units over it");
}
REGISTER_COMPONENT(BoardingEventIndicator, GamePlayEventIndicator);

void BoardingEventIndicator::OnEnable() {
  // Back from a pause it still follows its boat.
  if (ready_) return;
  returned_ = false;
  StartRoutine(WaitForSender());
}

void BoardingEventIndicator::OnDisable() {
  // Hidden with the whole HUD (a pause) it keeps its boat; back in the pool it forgets it.
  if (object().activeSelf()) return;
  // Were the old sender left here, the next WaitForSender would take it at once instead of waiting
  // for a new one.
  eventSender = nullptr;
  pointAtGameObject = nullptr;
  ready_ = false;
}

engine::Routine BoardingEventIndicator::WaitForSender() {
  while (!eventSender) co_await engine::EndOfFrame();
  pointAtGameObject = eventSender;
  boardingObjectiveTarget_ = eventSender->GetComponent<BoardingObjectiveTarget>();
  ready_ = true;
}

void BoardingEventIndicator::Update() {
  // An inactive ship is treated like one that is gone: the reference is dropped and the marker
  // goes back to the pool below.
  if (ready_ && pointAtGameObject && !pointAtGameObject->active()) pointAtGameObject = nullptr;
  if (ready_) {
    if (engine::SceneObject* boat = pointAtGameObject.TryGet())
      Follow(*boat);
    else
      ReturnToPool();
    BoardingObjectiveTarget* target = boardingObjectiveTarget_.TryGet();
    // This can hold in the same Update in which the ship was found gone; returned_ lets just one
    // of the two calls through.
    if (target && (target->objectiveTargetState == ObjectiveState::Completed ||
                   target->objectiveTargetState == ObjectiveState::NotStarted))
      ReturnToPool();
  } else if (!eventSender && !pointAtGameObject) {
    SendOnIndicatorNotNeededEvent();
  }
}

// The first active pursuer in the list carries the marker; when it drops out the marker passes to
// the next, and with none left to the ship itself.
engine::SceneObject* BoardingEventIndicator::markedObject() const {
  if (const BoardingObjectiveTarget* target = boardingObjectiveTarget_.TryGet())
    for (const engine::Ref<engine::SceneObject>& boarder : target->pursuers)
      if (engine::SceneObject* boat = boarder.TryGet(); boat && boat->active()) return boat;
  return pointAtGameObject.TryGet();
}

int BoardingEventIndicator::crewsAlongside() const {
  const BoardingObjectiveTarget* target = boardingObjectiveTarget_.TryGet();
  return target ? target->ActivePursuers() : 0;
}

void BoardingEventIndicator::Follow(engine::SceneObject& ship) {
  // Taken before the early return, so the time is kept up even without a camera or screens.
  if (BoardingObjectiveTarget* target = boardingObjectiveTarget_.TryGet())
    currentTime = target->currentTime;
  engine::Camera* camera = HudProjection::HudCamera();
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!camera || !screens) return;
  engine::SceneObject* marked = markedObject();
  glm::vec3 boatPosition = (marked ? *marked : ship).position();
  ScreenEdgePlacement::Result at = ScreenEdgePlacement::Place(
      *camera, boatPosition, boatPosition + glm::vec3(0, markerHeight, 0), screens->guiResolution(),
      borderEdge, indicatorPlacement, object().localPosition().z);
  engine::SceneObject* onScreen = onScreenSprite.TryGet();
  engine::SceneObject* offScreen = offScreenSprite.TryGet();
  if (!at.onScreen && indicatorPlacement == IndicatorPlacement::Circle) {
    // Off screen it shares the pirates' ring, and keeps clear of their arrows there.
    const glm::vec2 half = glm::floor(screens->guiResolution() * 0.5f);
    // The ring is sized by the screen's height: 1080 units high with a border of 60 gives 540 - 60
    // = 480.
    const float radius = half.y - static_cast<float>(borderEdge);
    // A radius of 0 makes Spread give the angle back and record nothing, so the marker takes room
    // on the ring only once its off-screen sprite is on. That is switched on further down, so it
    // joins a frame after leaving the view.
    const bool shown = offScreen && offScreen->activeSelf();
    const float toMiddle = radius > 0 ? kFromArrowToMiddle / radius : 0;
    // The ring is asked about the middle of arrow and time together, and the shift is added back
    // to the answer. On a radius of 480 it is 59 / 480, about 0.12 radians or 7 degrees.
    const float middle = glm::radians(at.angleDegrees) - toMiddle;
    const float angle =
        ArrowRing::Spread(this, shown ? radius : 0, middle, kHalfWidthAlongTheRing) + toMiddle;
    at.angleDegrees = glm::degrees(angle);
    at.position.x = half.x + std::cos(angle) * radius;
    at.position.y = half.y + std::sin(angle) * radius;
  }
  object().SetLocalPosition(at.position);
  if (!at.onScreen) {
    if (indicatorPlacement == IndicatorPlacement::Circle) {
      bool rotate = rotateToPointAtObject != RotationMode::OnScreenOnly;
      // Angle 0 is to the right while an unturned arrow points up, hence the 90 taken off: an
      // arrow to the right is turned by -90.
      object().SetLocalEulerAngles(glm::vec3(0, 0, rotate ? at.angleDegrees - 90 : 0));
    }
    if (onScreen) onScreen->SetActive(false);
    if (offScreen) offScreen->SetActive(true);
    return;
  }
  // Takes back the turn given while off screen, so the marker stands upright over the boat.
  if (rotateToPointAtObject == RotationMode::OffScreenOnly)
    object().SetLocalEulerAngles(glm::vec3(0));
  glm::vec3 toBoat = boatPosition - camera->object().position();
  // Compares squares, which spares a root: a distance of 20 hides the sprite up to 400. It is
  // measured to the boat, not to the raised marker, and nearer than that neither sprite shows.
  if (onScreen)
    onScreen->SetActive(glm::dot(toBoat, toBoat) > onScreenHideDistance * onScreenHideDistance);
  if (offScreen) offScreen->SetActive(false);
}

void BoardingEventIndicator::ReturnToPool() {
  // Holds until OnEnable clears the flag for the next use.
  if (returned_) return;
  returned_ = true;
  ReturnGUIElement(object(), 0);
}

}  // namespace game
