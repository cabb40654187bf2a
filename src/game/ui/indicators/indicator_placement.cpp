/*
 * Places one indicator on the GUI over a world object, or at the edge or on a ring when the object
 * is out of view, and fades its two widget groups to match. Initalize must run first; from then on
 * Update refreshes the bounds, classifies the object as inside, outside or behind, places the
 * indicator, derives the display state from the distance and sets the alphas. The steps share
 * vectorToObject_, which is written while classifying and placing and read for the distance, so
 * their order matters. The GUI is treated as a plane at a fixed distance before the camera.
 */
#include "game/ui/indicators/indicator_placement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/animation/tween_scale.h"
#include "engine/math/angles.h"
#include "engine/math/rotation.h"
#include "engine/math/rounding.h"
#include "engine/math/vectors.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/widget.h"
#include "game/core/extensions/bounds_utility.h"
#include "game/core/extensions/camera_extensions.h"
#include "game/core/helpers/math3d.h"
#include "game/core/systems/game_systems.h"
#include "game/ui/gui_system.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/indicators/alongside_mark.h"
#include "game/ui/indicators/arrow_count.h"
#include "game/ui/indicators/arrow_ring.h"
#include "game/ui/indicators/indicator_properties.h"
#include "game/ui/indicators/screen_edge_placement.h"
#include "game/ui/layout/clear_label.h"

namespace game {

namespace {

using State = IndicatorPlacement::State;
using Position = IndicatorPlacement::TrackedObjectPositionState;
using Rotation = IndicatorPlacement::RotationMode;
using Placement = IndicatorPlacement::placementPosition;

// The share of the remaining gap closed per frame, not per second: from 0 towards 1 the frame's
// alpha runs 0.1, 0.19, 0.271.
constexpr float kFrameFadePerFrame = 0.1f;
constexpr float kVisibleAlpha = 0.01f;
constexpr float kRightAngle = 90;

// The angle between two directions, 0 when they are too short to have one.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
  // The callers read 0 as straight ahead, so an object at the very position of the camera is not
  // taken to be behind it.
  if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
  return engine::Angle(a, b);
}

// Adds a widget where there is none, so the groups and the container can be faded and measured in
// any case.
engine::Widget& WidgetOn(engine::SceneObject& object) {
  if (auto* widget = object.GetComponent<engine::Widget>()) return *widget;
  return object.AddComponent<engine::Widget>();
}

bool Visible(State state) {
  return state == State::OnScreenVisible || state == State::OffScreenVisible;
}

}  // namespace

void IndicatorPlacement::Describe(engine::Type<IndicatorPlacement>& type) {
  type.Field("onScreenFarShowDistance", &IndicatorPlacement::onScreenFarShowDistance,
             "world units; farther on screen is culled")
      .Field("onScreenNearHideDistance", &IndicatorPlacement::onScreenNearHideDistance,
             "world units; nearer on screen is culled")
      .Field("offScreenFarShowDistance", &IndicatorPlacement::offScreenFarShowDistance,
             "world units; farther off screen is culled")
      .Field("offScreenNearHideDistance", &IndicatorPlacement::offScreenNearHideDistance,
             "world units; nearer off screen is culled")
      .Field("onScreenSpriteMaxViewSpaceSize", &IndicatorPlacement::onScreenSpriteMaxViewSpaceSize,
             "of the GUI size, before the frame fades")
      .Field("onScreenIconLocalSpaceYPadding", &IndicatorPlacement::onScreenIconLocalSpaceYPadding,
             "GUI units")
      .Field("onScreenLocalSpaceYPadding", &IndicatorPlacement::onScreenLocalSpaceYPadding,
             "GUI units")
      .Field("borderEdge", &IndicatorPlacement::borderEdge, "GUI units from the edge")
      .Field("rotateToPointAtObject", &IndicatorPlacement::rotateToPointAtObject)
      .Field("alignUpWithWorld", &IndicatorPlacement::alignUpWithWorld)
      .Field("useBounds", &IndicatorPlacement::useBounds)
      .Field("viewSpacePadding", &IndicatorPlacement::viewSpacePadding, "of the view height")
      .Field("sizeTweenAmount", &IndicatorPlacement::sizeTweenAmount, "per-frame easing, 0..1")
      .Field("forceSquareProportions", &IndicatorPlacement::forceSquareProportions)
      .Field("indicatorPlacement", &IndicatorPlacement::indicatorPlacement, "off screen")
      .Field("onScreenWidgets", &IndicatorPlacement::onScreenWidgets)
      .Field("offScreenWidgets", &IndicatorPlacement::offScreenWidgets)
      .Field("m_onScreenSpriteWidget", &IndicatorPlacement::m_onScreenSpriteWidget,
             "the frame; the child Icon when empty")
      .Field("m_onScreenLabel", &IndicatorPlacement::m_onScreenLabel)
      .Field("m_onScreenActualIcon", &IndicatorPlacement::m_onScreenActualIcon)
      .Field("offScreenSpriteWidget", &IndicatorPlacement::offScreenSpriteWidget)
      .Field("onScreenSpriteOnBecameVisibleTweenScale",
             &IndicatorPlacement::onScreenSpriteOnBecameVisibleTweenScale)
      .Field("screenCoverageScalingMin", &IndicatorPlacement::screenCoverageScalingMin,
             "of the GUI width")
      .Field("screenCoverageScalingMax", &IndicatorPlacement::screenCoverageScalingMax,
             "of the GUI width")
      .Operation("SetVisibilityFlagToTrue", &IndicatorPlacement::SetVisibilityFlagToTrue)
      .Operation("SetVisibilityFlagToFalse", &IndicatorPlacement::SetVisibilityFlagToFalse);
}
REGISTER_COMPONENT(IndicatorPlacement, engine::Component);

// --- life cycle ------------------------------------------------------------------------------

void IndicatorPlacement::OnEnable() {
  if (awakeFirstTime_) {
    awakeFirstTime_ = false;
    // Done on the first enabling only; a pooled indicator that comes back keeps the widgets it
    // found and just starts transparent.
    PrepareWidgets();
  }
  SetGroupAlphas(0, 0);
}

void IndicatorPlacement::PrepareWidgets() {
  container_ = &WidgetOn(object());
  if (engine::SceneObject* group = onScreenWidgets.TryGet()) {
    // Groups are hidden by alpha and not by switching them off, so they have to be active for the
    // alpha to show anything.
    group->SetActive(true);
    onScreenGroup_ = &WidgetOn(*group);
  }
  // A widget assigned in the data wins; the search by name covers direct children only.
  if (!m_onScreenSpriteWidget) {
    for (engine::SceneObject* child : object().children())
      if (child->name() == "Icon") m_onScreenSpriteWidget = &WidgetOn(*child);
  }
  if (engine::SceneObject* group = offScreenWidgets.TryGet()) {
    group->SetActive(true);
    offScreenGroup_ = &WidgetOn(*group);
    // Only an arrow that can say how many it stands for stands for others.
    standsForOthers_ = group->GetComponentInChildren<ArrowCount>() != nullptr;
  }
  SetGroupAlphas(0, 0);
  if (engine::Widget* frame = Frame()) {
    if (auto* pop = frame->object().GetComponent<engine::TweenScale>()) {
      frameScaleTween_ = pop;
      pop->from = glm::vec3(1);
      // A starting value: Update replaces it with ClampedPopScale while an object is tracked.
      pop->to = glm::vec3(onScreenSpriteOnBecameVisibleTweenScale);
    }
  }
}

void IndicatorPlacement::OnDisable() {
  // A pooled indicator comes back with both groups there.
  if (engine::SceneObject* group = onScreenWidgets.TryGet()) group->SetActive(true);
  if (engine::SceneObject* group = offScreenWidgets.TryGet()) group->SetActive(true);
}

// Makes Update return at once from here on.
void IndicatorPlacement::OnDestroy() { initialized = false; }

void IndicatorPlacement::Initalize(engine::Camera* worldCamera, glm::vec2 guiResolution,
                                   engine::SceneObject* pointAtGameObj) {
  worldCamera_ = worldCamera;
  guiResolution_ = guiResolution;
  guiAspectRatio_ = guiResolution.y != 0 ? guiResolution.x / guiResolution.y : 1;
  tracked_ = pointAtGameObj;
  // Kept squared so that UpdateDisplayState can compare without a square root: a distance of 50 is
  // stored as 2500. A later change to the plain distances has no effect until this runs again.
  onScreenNearSquared_ = onScreenNearHideDistance * onScreenNearHideDistance;
  onScreenFarSquared_ = onScreenFarShowDistance * onScreenFarShowDistance;
  offScreenNearSquared_ = offScreenNearHideDistance * offScreenNearHideDistance;
  offScreenFarSquared_ = offScreenFarShowDistance * offScreenFarShowDistance;
  indicatorProperties_ =
      pointAtGameObj ? pointAtGameObj->GetComponent<IndicatorProperties>() : nullptr;
  // The tracked object's own settings replace those of the indicator, and must do so before
  // useBounds is tested below.
  if (IndicatorProperties* properties = indicatorProperties_.TryGet()) {
    useBounds = properties->useBounds;
    viewSpacePadding = properties->viewSpacePadding;
    onScreenSpriteMaxViewSpaceSize = properties->onScreenSpriteMaxViewSpaceSize;
  }
  SetGroupAlphas(0, 0);
  // Sizes the frame and sets the label and icon at their full offset at once, so they do not glide
  // into place when first shown. UpdateBounds dereferences the camera, hence the test.
  if (useBounds && worldCamera_) {
    UpdateBounds();
    UpdateOnScreenIndicatorIconSize(false);
  }
  trackedObjectPositionState = Position::OutsideUIBounds;
  displayState = State::Hidden;
  initialized = true;
}

// With bounds in use the point is the centre that UpdateBounds last found, which can differ from
// the object's origin. With neither bounds nor a target, the indicator's own position stands in.
glm::vec3 IndicatorPlacement::PointAtWorldPosition() const {
  if (useBounds) return worldSpaceBoundsCenter_;
  const engine::SceneObject* target = tracked_.TryGet();
  return target ? target->position() : object().position();
}

void IndicatorPlacement::SetGroupAlphas(float onScreen, float offScreen) {
  if (engine::Widget* group = onScreenGroup_.TryGet()) group->SetAlpha(onScreen);
  if (engine::Widget* group = offScreenGroup_.TryGet()) group->SetAlpha(offScreen);
}

// --- the frame ----------------------------------------------------------------------------------

void IndicatorPlacement::Update() {
  if (!initialized) return;
  // The camera reference can run empty after Initalize, so it is looked up again; with no camera
  // nothing below can be computed.
  if (!worldCamera_) worldCamera_ = HudProjection::PlayerCamera();
  engine::Camera* camera = worldCamera_.TryGet();
  if (!camera) return;
  // Hides the widgets but leaves the display state as it was, so becoming tagged again does not by
  // itself count as becoming visible.
  if (!taggedAsVisible_ || !camera->isActiveAndEnabled()) {
    SetGroupAlphas(0, 0);
    HideFrame();
  } else {
    // Once the tracked object is gone the indicator keeps its last position, state and alphas
    // until its owner removes it.
    if (tracked_) {
      if (useBounds) UpdateBounds();
      UpdatePositionState();
      Place();
      // Must follow Place, which replaces the vector the distance is taken from. Place in turn
      // still sees the state of the previous frame.
      UpdateDisplayState();
      UpdateVisibility();
      if (engine::TweenScale* pop = frameScaleTween_.TryGet()) pop->to = ClampedPopScale();
    }
    if (Visible(displayState) && !Visible(previousDisplayState_)) OnIndicatorBecameVisible.Raise();
    previousDisplayState_ = displayState;
  }
  // Runs last because it overrides the rotation set by Place: on a GUI attached to the camera in
  // VR, the indicator turns to lie along the line from the viewer, upright in the world.
  if (AttachedToWorldCamera() && GameSystems::VREnabled()) {
    glm::vec3 forward = object().position() - camera->object().position();
    object().SetRotation(engine::LookRotation(forward, glm::vec3(0, 1, 0)));
  }
}

void IndicatorPlacement::UpdateBounds() {
  if (IndicatorProperties* properties = indicatorProperties_.TryGet())
    worldSpaceBounds = properties->Bounds();
  // Without boxes the last centre and view bounds stay in force.
  if (worldSpaceBounds.empty()) {
    engine::log::Warning("Indicator Placement.UpdateBounds Failed, worldSpaceBounds Set{}",
                         object().name());
    return;
  }
  engine::Camera& camera = *worldCamera_;
  // Boxes past kMostBoxes are left out of both calculations below.
  std::size_t count = std::min(worldSpaceBounds.size(), CameraExtensions::kMostBoxes);
  engine::Bounds box;
  CameraExtensions::CalculateViewSpaceBounds(
      camera, std::span<const engine::Bounds>(worldSpaceBounds.data(), count), false, box);
  glm::vec3 centre = box.center;
  // Only a centre inside the view and beyond the near plane can be trusted to turn back into a
  // world point. Otherwise the last view bounds are kept for the frame's size.
  if (centre.x > 0 && centre.x < 1 && centre.y > 0 && centre.y < 1 && centre.z > camera.nearClip) {
    viewSpaceBounds_ = box;
    worldSpaceBoundsCenter_ = camera.ViewportToWorldPoint(centre);
    return;
  }
  engine::Bounds all = BoundsUtility::CreateEncapsulatingBounds(
      std::span<const engine::Bounds>(worldSpaceBounds.data(), count));
  // Out of view, the centre eases towards the middle of all boxes, so the arrow does not jump as
  // the object leaves the screen. With a sizeTweenAmount of 0.25, a gap of 8 units shrinks by 2 in
  // the first frame and by 1.5 in the next.
  worldSpaceBoundsCenter_ +=
      (all.center - worldSpaceBoundsCenter_) * std::clamp(sizeTweenAmount, 0.0f, 1.0f);
}

void IndicatorPlacement::UpdatePositionState() {
  engine::Camera& camera = *worldCamera_;
  glm::vec3 point = PointAtWorldPosition();
  glm::vec3 cameraPosition = camera.object().position();
  // Measured from the camera. For an object behind it this is the vector the distance check uses;
  // in the other two cases LineOfSightPosition overwrites it.
  vectorToObject_ = point - cameraPosition;
  // Tested before projecting, because the projection of a point behind the camera lands mirrored
  // on the GUI plane and could pass for inside.
  if (AngleBetween(camera.object().forward(), vectorToObject_) > kRightAngle) {
    trackedObjectPositionState = Position::BehindWorldCamera;
    return;
  }
  glm::vec3 gui = ConvertProjectedWorldToWidgetSpace(ProjectOnGUIPlane(point));
  // The far edges are exclusive: on a GUI 1920 wide, x = 1919.9 is inside and x = 1920 is outside.
  bool inside = gui.x >= 0 && gui.x < guiResolution_.x && gui.y >= 0 && gui.y < guiResolution_.y;
  trackedObjectPositionState = inside ? Position::WithinUIBounds : Position::OutsideUIBounds;
}

void IndicatorPlacement::Place() {
  glm::vec3 point = PointAtWorldPosition();
  glm::vec3 gui{0};
  switch (trackedObjectPositionState) {
    case Position::WithinUIBounds: {
      if (useBounds) UpdateOnScreenIndicatorIconSize(true);
      gui = LineOfSightPosition(point);
      engine::Widget* container = container_.TryGet();
      engine::UIPanel* panel = container ? container->panel() : nullptr;
      // Undoes the turn the arrow was given on the ring, so the on-screen sprite stands straight.
      // With alignUpWithWorld it faces as the panel does but keeps the world's up.
      if (rotateToPointAtObject == Rotation::OffScreenOnly && panel) {
        glm::quat panelRotation = panel->object().rotation();
        object().SetRotation(
            alignUpWithWorld
                ? engine::LookRotation(panelRotation * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0))
                : panelRotation);
      }
      break;
    }
    case Position::OutsideUIBounds:
      gui = LineOfSightPosition(point);
      PlaceOffScreen(gui);
      break;
    case Position::BehindWorldCamera: {
      engine::Camera& camera = *worldCamera_;
      glm::vec3 centre = VirtualGUICenter();
      // Drops the point squarely onto the GUI plane instead of along the line of sight, which
      // would swap left and right for a point behind. The offset from the centre is then doubled:
      // one unit to the right becomes two.
      glm::vec3 onPlane =
          Math3d::ProjectPointOnPlane(camera.object().forward(), centre, WithBehindYFactor(point));
      gui = ConvertProjectedWorldToWidgetSpace(centre + 2.0f * (onPlane - centre));
      PlaceOffScreen(gui);
      break;
    }
  }
  object().SetLocalPosition(gui);
}

// Gives the true GUI position while the object is in view and beyond the GUI plane. It also leaves
// vectorToObject_ measured from the centre of that plane, not from the camera.
glm::vec3 IndicatorPlacement::LineOfSightPosition(glm::vec3 point) {
  glm::vec3 centre = VirtualGUICenter();
  glm::vec3 projected = ProjectOnGUIPlane(point);
  glm::vec3 gui = ConvertProjectedWorldToWidgetSpace(projected);
  vectorToObject_ = point - centre;
  bool behindPlane = AngleBetween(worldCamera_->object().forward(), vectorToObject_) >= kRightAngle;
  bool inside = gui.x >= 0 && gui.x < guiResolution_.x && gui.y >= 0 && gui.y < guiResolution_.y;
  if (!behindPlane && inside) return gui;
  // Far beyond the visible rectangle, in the object's direction.
  return ConvertProjectedWorldToWidgetSpace(centre + (projected - centre) * guiResolution_.x);
}

void IndicatorPlacement::PlaceOffScreen(glm::vec3& gui) {
  const float border = static_cast<float>(borderEdge);
  const glm::vec2 half = guiResolution_ * 0.5f;
  switch (indicatorPlacement) {
    case Placement::ScreenBorder:
      // Each axis is clamped on its own. On 1920 by 1080 with a border of 60, (5000, 400) becomes
      // (1860, 400), while (5000, -3000) ends in the corner at (1860, 60).
      gui.x = std::min(std::max(gui.x, border), guiResolution_.x - border);
      gui.y = std::min(std::max(gui.y, border), guiResolution_.y - border);
      break;
    case Placement::Circle: {
      // The way the viewer turns to it, not the way of the projection: behind and beside the
      // camera the projection barely moves as the view turns, and flips from side to side.
      float radius = half.y - border;
      // Only an arrow that shows takes room on the ring: one hidden behind its distances, or a
      // marker that has no arrow at the edge at all, does not push the others aside.
      // The state is the last frame's here: an arrow that another of its kind stood for then
      // still takes part, so that it can stand for them in its turn.
      const bool shown =
          displayState == State::OffScreenVisible && offScreenGroup_ && offScreenSpriteWidget;
      const glm::vec3 point = PointAtWorldPosition();
      float angle =
          ArrowRing::Spread(this, shown ? radius : 0,
                            ScreenEdgePlacement::TurnAngle(*worldCamera_, point, &behindSide_),
                            ArrowRing::kArrowHalfWidth, ArrowKind(),
                            glm::distance(point, worldCamera_->object().position()));
      // The incoming position is discarded here. On 1920 by 1080 with a border of 100 the radius
      // is 440, so an angle of 0 gives (1400, 540) and a quarter turn gives (960, 980).
      gui = glm::vec3(half.x + radius * std::cos(angle), half.y + radius * std::sin(angle), 0);
      bool rotate = rotateToPointAtObject == Rotation::OffScreenOnly ||
                    rotateToPointAtObject == Rotation::Both;
      // The arrow's picture points up when unrotated, while angle 0 points right, so a right angle
      // comes off: right gives -90 degrees, up gives 0.
      float degrees = rotate ? glm::degrees(angle) - kRightAngle : 0;
      object().SetLocalEulerAngles(glm::vec3(0, 0, degrees));
      break;
    }
    // Keeps the position as projected, which may lie far outside the screen.
    case Placement::Free:
      break;
  }
}

std::uint64_t IndicatorPlacement::ArrowKind() const {
  // Arrows alike in their picture stand as one where they meet; boats whose crews are going
  // aboard only with each other, for their arrows carry a boarder.
  const auto* arrow = offScreenSpriteWidget
                          ? offScreenSpriteWidget->object().GetComponent<engine::UISprite>()
                          : nullptr;
  // Zero means the arrow has no kind to share: it cannot show a count, or has no picture to
  // compare.
  if (!standsForOthers_ || !arrow || arrow->sprite.empty()) return 0;
  const engine::SceneObject* tracked = tracked_.TryGet();
  const bool alongside = tracked && AlongsideMark::Alongside(*tracked);
  // The two low bits of the hash make room for the boarding mark. A hash ending in binary 1011
  // becomes 1001, or 1010 for a boat alongside, so the two never match and the result is never 0.
  return (std::hash<std::string>{}(arrow->sprite) & ~std::uint64_t{3}) | (alongside ? 2 : 1);
}

// Chooses between visible and culled by distance, with the limits themselves still visible. With a
// near limit of 50 and a far one of 400, 30 units gives 900, below 2500, and is culled; 50 units
// gives 2500 and shows. An object behind the camera uses the off-screen limits.
void IndicatorPlacement::UpdateDisplayState() {
  squareDistanceToObject_ = glm::dot(vectorToObject_, vectorToObject_);
  const float d = squareDistanceToObject_;
  if (trackedObjectPositionState == Position::WithinUIBounds)
    displayState = d < onScreenNearSquared_ || d > onScreenFarSquared_ ? State::OnScreenCulled
                                                                       : State::OnScreenVisible;
  else
    displayState = d < offScreenNearSquared_ || d > offScreenFarSquared_ ? State::OffScreenCulled
                                                                         : State::OffScreenVisible;
}

void IndicatorPlacement::UpdateVisibility() {
  switch (displayState) {
    case State::OnScreenVisible: {
      SetGroupAlphas(1, 0);
      if (engine::Widget* frame = Frame()) {
        float most = onScreenSpriteMaxViewSpaceSize;
        // Either side being too large is enough. With a limit of 0.5 on 1920 by 1080, a frame of
        // 500 by 600 fades out, as 600 exceeds 540. The label and icon in the group stay.
        bool tooBig = static_cast<float>(frame->width) > most * guiResolution_.x ||
                      static_cast<float>(frame->height) > most * guiResolution_.y;
        float target = tooBig ? 0 : 1;
        frame->SetAlpha(frame->alpha() + (target - frame->alpha()) * kFrameFadePerFrame);
      }
      break;
    }
    // An arrow hidden by a merge keeps this state, so it still takes part in the ring next frame
    // and can reappear without counting as newly visible.
    case State::OffScreenVisible:
      // Another arrow of its kind may stand for it on the ring.
      SetGroupAlphas(0, indicatorPlacement == Placement::Circle && ArrowRing::Merged(this).hidden
                            ? 0.0f
                            : 1.0f);
      HideFrame();
      break;
    // A culled indicator shows nothing, like a hidden one.
    case State::OnScreenCulled:
    case State::OffScreenCulled:
    case State::Hidden:
      SetGroupAlphas(0, 0);
      HideFrame();
      break;
  }
}

void IndicatorPlacement::HideFrame() {
  // The frame may sit beside the on-screen group, as a direct child of the root that the aiming
  // zone collects: it goes with the group, or it would ring the arrow at the screen's edge. It
  // fades in again once the object is back in view.
  if (engine::Widget* frame = Frame()) frame->SetAlpha(0);
}

// Fits the frame to the object's view bounds and puts the label and icon above it. The flag eases
// only those two; the frame's own size is eased by sizeTweenAmount either way, unless it is forced
// square.
void IndicatorPlacement::UpdateOnScreenIndicatorIconSize(bool eased) {
  engine::Widget* frame = Frame();
  if (worldSpaceBounds.empty() || !frame) return;
  glm::vec3 half = viewSpaceBounds_.extents;
  float width = guiResolution_.x * (2 * half.x + guiAspectRatio_ * viewSpacePadding);
  // Extents are half sizes as fractions of the view: on a height of 1080, an extent of 0.1 with a
  // padding of 0.05 gives 1080 * 0.25 = 270.
  float height = guiResolution_.y * (2 * half.y + viewSpacePadding);
  if (forceSquareProportions) {
    // The longer side sets both, without easing.
    int side = engine::RoundToInt(std::max(width, height));
    frame->SetSize(side, side);
  } else {
    float t = std::clamp(sizeTweenAmount, 0.0f, 1.0f);
    float w = static_cast<float>(frame->width);
    float h = static_cast<float>(frame->height);
    // Eases by a share of the gap each frame: from a width of 100 towards 200 at 0.25, the frame
    // measures 125 and then 144 after rounding.
    frame->SetSize(engine::RoundToInt(w + (width - w) * t),
                   engine::RoundToInt(h + (height - h) * t));
  }
  bool shown = frame->alpha() > kVisibleAlpha || frame->color.a > kVisibleAlpha;
  // When the frame is as good as invisible, the label keeps to the height of the object itself
  // instead of that of a frame nobody sees.
  float halfHeight = shown ? static_cast<float>(frame->height) / 2 : guiResolution_.y * half.y;
  // Half the diagonal of a square of that height, so the label clears its corners too: a height of
  // 200 at scale 1 gives about 141, and a padding of 10 puts the label at 151.
  float d = halfHeight * frame->object().localScale().y * std::sqrt(2.0f);
  // Depends on the frame time, unlike the size easing: about 0.033 of the gap at 60 frames a
  // second. The clamp keeps a frame longer than half a second from overshooting.
  float step = eased ? std::clamp(2 * engine::Time::frameTime(), 0.0f, 1.0f) : 1;
  auto moveToward = [&](engine::Widget* widget, float padding) {
    if (!widget) return;
    // A label moved out of the way of other words eases from where it would stand, and stays
    // moved.
    const ClearLabel* clear = widget->object().GetComponent<ClearLabel>();
    const glm::vec3 moved = clear ? clear->applied() : glm::vec3(0);
    glm::vec3 now = widget->object().localPosition() - moved;
    widget->object().SetLocalPosition(now + (glm::vec3(0, d + padding, 0) - now) * step + moved);
  };
  moveToward(m_onScreenLabel.TryGet(), onScreenLocalSpaceYPadding);
  moveToward(m_onScreenActualIcon.TryGet(), onScreenIconLocalSpaceYPadding);
}

// Lowers the pop's target scale as the frame covers more of the screen, so a large frame grows
// less. With a scale of 2 and limits of 0.1 and 0.4, a frame 480 wide at scale 1 on a GUI of 1920
// covers 0.25, so t is 0.5 and the result 1.5.
glm::vec3 IndicatorPlacement::ClampedPopScale() const {
  engine::Widget* frame = Frame();
  float covered =
      frame ? object().localScale().x * static_cast<float>(frame->width) / guiResolution_.x : 0;
  float t = 0;
  // Equal limits would divide by zero; the full scale is used then.
  if (screenCoverageScalingMin != screenCoverageScalingMax)
    t = std::clamp((covered - screenCoverageScalingMin) /
                       (screenCoverageScalingMax - screenCoverageScalingMin),
                   0.0f, 1.0f);
  return glm::vec3(onScreenSpriteOnBecameVisibleTweenScale - t);
}

// --- projection ---------------------------------------------------------------------------------

bool IndicatorPlacement::AttachedToWorldCamera() const {
  GUISystem* gui = GUISystem::instance.TryGet();
  return gui && gui->attachToWorldCamera;
}

// The point of the GUI plane straight ahead of the camera, 2.5 units away when there is no GUI
// system to ask.
glm::vec3 IndicatorPlacement::VirtualGUICenter() const {
  GUISystem* gui = GUISystem::instance.TryGet();
  float distance = gui ? gui->worldCameraOffsetDistance : 2.5f;
  const engine::SceneObject& camera = worldCamera_->object();
  return camera.position() + camera.forward() * distance;
}

// Follows the line from the camera through the point until it meets the GUI plane. With the plane
// 2.5 units ahead, a point 10 ahead and 4 to the right lands 1 to the right. For a point behind,
// the distance is negative and the result lies on the opposite side.
glm::vec3 IndicatorPlacement::ProjectOnGUIPlane(glm::vec3 point) const {
  const engine::SceneObject& camera = worldCamera_->object();
  glm::vec3 origin = camera.position();
  glm::vec3 direction = engine::Normalized(point - origin);
  glm::vec3 normal = engine::Normalized(camera.forward());
  float denominator = glm::dot(normal, direction);
  float tiny = std::max(1e-6f * std::abs(denominator), 8 * std::numeric_limits<float>::min());
  // A line parallel to the plane never meets it; the camera's position is returned rather than
  // dividing by practically zero.
  if (std::abs(denominator) < tiny) return origin;
  float distance = (glm::dot(VirtualGUICenter(), normal) - glm::dot(normal, origin)) / denominator;
  return origin + direction * distance;
}

// On a GUI attached to the camera the result is in the parent's local space, and zero without a
// parent. Otherwise viewport fractions are scaled to GUI units: (0.5, 0.25) on 1920 by 1080 gives
// (960, 270), with the depth kept in z.
glm::vec3 IndicatorPlacement::ConvertProjectedWorldToWidgetSpace(glm::vec3 world) const {
  if (AttachedToWorldCamera()) {
    const engine::SceneObject* parent = object().parent();
    return parent ? parent->InverseTransformPoint(world) : glm::vec3(0);
  }
  glm::vec3 viewport = worldCamera_->WorldToViewportPoint(world);
  return {viewport.x * guiResolution_.x, viewport.y * guiResolution_.y, viewport.z};
}

// Stretches the point's height in camera space by the square of its angle over 90 degrees:
// unchanged at 90, 2.25 times at 135 and 4 times at 180. The factor starts at 1, so there is no
// jump as an object passes behind the camera.
glm::vec3 IndicatorPlacement::WithBehindYFactor(glm::vec3 point) const {
  const engine::SceneObject& camera = worldCamera_->object();
  float angle = AngleBetween(camera.forward(), point - camera.position());
  glm::vec3 local = camera.InverseTransformPoint(point);
  float factor = angle / kRightAngle;
  local.y *= factor * factor;
  return camera.TransformPoint(local);
}

}  // namespace game
