#pragma once

// Places a HUD indicator over the world object it follows: on the object while it is in view,
// on the screen border or on a circle round the centre while it is outside the view or behind
// the camera. From the distance it chooses the on-screen group (a frame round the object), the
// off-screen group (a marker that points at it) or neither, sizes the frame to the object's
// bounds on screen, and says when the indicator becomes visible. Which object it follows, and
// whether it is wanted at all, is up to the indicator component beside it.
//
// Positions are GUI units of the visible UI rectangle, origin at the bottom left; the indicator
// sits under a parent whose origin is that corner.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class TweenScale;
class Widget;
}  // namespace engine

namespace game {

class IndicatorProperties;

class IndicatorPlacement : public engine::Component {
 public:
  enum class State { OnScreenVisible, OnScreenCulled, OffScreenVisible, OffScreenCulled, Hidden };
  enum class TrackedObjectPositionState { WithinUIBounds, OutsideUIBounds, BehindWorldCamera };
  enum class RotationMode { OffScreenOnly, OnScreenOnly, Both, None };
  enum class placementPosition { ScreenBorder, Circle, Free };

  float onScreenFarShowDistance = 10000;        ///< World units; farther on screen is culled.
  float onScreenNearHideDistance = 0;           ///< World units; nearer on screen is culled.
  float offScreenFarShowDistance = 10000;       ///< World units; farther off screen is culled.
  float offScreenNearHideDistance = 0;          ///< World units; nearer off screen is culled.
  float onScreenSpriteMaxViewSpaceSize = 0.1f;  ///< Of the GUI size, before the frame fades.
  float onScreenIconLocalSpaceYPadding = 2.5f;  ///< GUI units of the icon above the frame.
  float onScreenLocalSpaceYPadding = 2.5f;      ///< GUI units of the label above the frame.
  int borderEdge = 0;  ///< GUI units from the edge; for the circle, taken off its radius.
  RotationMode rotateToPointAtObject = RotationMode::OffScreenOnly;
  bool alignUpWithWorld = false;  ///< On screen, upright to the world instead of the panel.
  bool useBounds = false;         ///< Follow and frame the object's bounds.
  float viewSpacePadding = 0.1f;  ///< Round the bounds, as a fraction of the view height.
  float sizeTweenAmount = 0.5f;   ///< Per-frame easing of the frame size and bounds centre.
  bool forceSquareProportions = false;
  placementPosition indicatorPlacement = placementPosition::ScreenBorder;  ///< Off screen.
  engine::Ref<engine::SceneObject> onScreenWidgets;                        ///< The on-screen group.
  engine::Ref<engine::SceneObject> offScreenWidgets;   ///< The off-screen group.
  engine::Ref<engine::Widget> m_onScreenSpriteWidget;  ///< The frame; else the child "Icon".
  engine::Ref<engine::Widget> m_onScreenLabel;         ///< Optional, above the frame.
  engine::Ref<engine::Widget> m_onScreenActualIcon;    ///< Optional, above the frame.
  engine::Ref<engine::Widget> offScreenSpriteWidget;   ///< The off-screen marker.
  float onScreenSpriteOnBecameVisibleTweenScale = 2;   ///< Pop scale of the frame when shown.
  float screenCoverageScalingMin = 0.05f;              ///< Of the GUI width: full pop up to here.
  float screenCoverageScalingMax = 0.15f;              ///< Of the GUI width: no pop from here on.

  bool initialized = false;
  State displayState = State::Hidden;
  TrackedObjectPositionState trackedObjectPositionState =
      TrackedObjectPositionState::OutsideUIBounds;
  std::vector<engine::Bounds> worldSpaceBounds;  ///< Written by the owner or the properties.

  /// Raised when the indicator turns visible from culled or hidden.
  engine::Event<> OnIndicatorBecameVisible;

  void Initalize(engine::Camera* worldCamera, glm::vec2 guiResolution,
                 engine::SceneObject* pointAtGameObj);
  engine::SceneObject* pointAtGameObject() const { return tracked_.TryGet(); }
  void SetPointAtGameObject(engine::SceneObject* target) { tracked_ = target; }
  glm::vec3 PointAtWorldPosition() const;
  void SetVisibilityFlagToTrue() { taggedAsVisible_ = true; }
  void SetVisibilityFlagToFalse() { taggedAsVisible_ = false; }
  bool taggedAsVisible() const { return taggedAsVisible_; }
  engine::Camera* worldCamera() const { return worldCamera_.TryGet(); }

  static void Describe(engine::Type<IndicatorPlacement>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void PrepareWidgets();
  void SetGroupAlphas(float onScreen, float offScreen);
  void UpdateBounds();
  void UpdatePositionState();
  void Place();
  glm::vec3 LineOfSightPosition(glm::vec3 point);
  void PlaceOffScreen(glm::vec3& gui);
  std::uint64_t ArrowKind() const;
  void UpdateDisplayState();
  void UpdateVisibility();
  void UpdateOnScreenIndicatorIconSize(bool eased);
  glm::vec3 ClampedPopScale() const;
  glm::vec3 VirtualGUICenter() const;
  glm::vec3 ProjectOnGUIPlane(glm::vec3 point) const;
  glm::vec3 ConvertProjectedWorldToWidgetSpace(glm::vec3 world) const;
  glm::vec3 WithBehindYFactor(glm::vec3 point) const;
  bool AttachedToWorldCamera() const;
  engine::Widget* Frame() const { return m_onScreenSpriteWidget.TryGet(); }
  void HideFrame();

  bool awakeFirstTime_ = true;
  bool standsForOthers_ = false;
  bool taggedAsVisible_ = false;
  State previousDisplayState_ = State::Hidden;
  engine::Ref<engine::SceneObject> tracked_;
  engine::Ref<engine::Camera> worldCamera_;
  engine::Ref<IndicatorProperties> indicatorProperties_;
  engine::Ref<engine::Widget> container_;
  engine::Ref<engine::Widget> onScreenGroup_;
  engine::Ref<engine::Widget> offScreenGroup_;
  engine::Ref<engine::TweenScale> frameScaleTween_;
  glm::vec2 guiResolution_{1920, 1080};
  float guiAspectRatio_ = 16.0f / 9.0f;
  float onScreenNearSquared_ = 0;
  float onScreenFarSquared_ = 0;
  float offScreenNearSquared_ = 0;
  float offScreenFarSquared_ = 0;
  glm::vec3 vectorToObject_{0};
  glm::vec3 worldSpaceBoundsCenter_{0};
  engine::Bounds viewSpaceBounds_;  // x, y viewport fractions, z depth
  float squareDistanceToObject_ = 0;
  int behindSide_ = 0;  // the side the off-screen arrow stood on last, for a target behind
};

ENUM_NAMES(IndicatorPlacement::State, OnScreenVisible, OnScreenCulled, OffScreenVisible,
           OffScreenCulled, Hidden);
ENUM_NAMES(IndicatorPlacement::TrackedObjectPositionState, WithinUIBounds, OutsideUIBounds,
           BehindWorldCamera);
ENUM_NAMES(IndicatorPlacement::RotationMode, OffScreenOnly, OnScreenOnly, Both, None);
ENUM_NAMES(IndicatorPlacement::placementPosition, ScreenBorder, Circle, Free);

}  // namespace game
