/*
 * Every update runs PlaceNow, which turns the visible size and the chosen side into an offset from
 * the centre, takes away the offset of an anchor sitting directly on the parent, and writes the
 * rest as local position. The parent's offset is the one it last stored, so a child follows a
 * change only after its parent has been placed.
 */
#include "game/ui/layout/custom_ui_anchor.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "game/ui/gui_system.h"
#include "game/ui/screen_manager.h"

namespace game {

void CustomUIAnchor::Describe(engine::Type<CustomUIAnchor>& type) {
  type.Field("uiCamera", &CustomUIAnchor::uiCamera, "found among the parents when empty")
      .Field("side", &CustomUIAnchor::side)
      .Field("anchorX", &CustomUIAnchor::anchorX)
      .Field("anchorY", &CustomUIAnchor::anchorY)
      .Field("referenceOnly", &CustomUIAnchor::referenceOnly, "compute the offset only")
      .Field("viewSpaceAdjustmentOffset", &CustomUIAnchor::viewSpaceAdjustmentOffset,
             "UI units from the edges: x from the sides, |y| from top and bottom");
}
REGISTER_COMPONENT(CustomUIAnchor, SafeAreaWidget);

glm::vec2 CustomUIAnchor::VisibleSize() const {
  glm::vec2 screen = engine::Device::windowSize();
  glm::vec2 visible = screen;
  ScreenManager* screens = ScreenManager::instance.TryGet();
  if (GUISystem::instance && screens) visible = screens->VisibleUIRectResolution();
  engine::Rect safe{0, 0, visible.x, visible.y};
  // The safe area can be asked for on one axis alone; the other keeps the full visible size, as do
  // both when no UI root is found from this object upwards.
  if (enableSafeWidth || enableSafeHeight) {
    const engine::UIRoot* root = nullptr;
    for (engine::SceneObject* at = &object(); at && !root; at = at->parent())
      root = at->GetComponent<engine::UIRoot>();
    if (root) safe = GetWidgetSafeRect(*root, GetSafeArea());
  }
  return {enableSafeWidth ? safe.width : visible.x, enableSafeHeight ? safe.height : visible.y};
}

// With 1000 by 600 visible and a border of (20, -10), TopRight gives (480, 290) and Top gives (0,
// 290); Center gives zero on both axes.
glm::vec3 CustomUIAnchor::GUISpaceOffset() const {
  glm::vec2 size = VisibleSize();
  float halfWidth = size.x / 2;
  float halfHeight = size.y / 2;
  // The on-screen control layout writes the vertical border as a negative y.
  float vertical = std::fabs(viewSpaceAdjustmentOffset.y);
  glm::vec3 offset{0};
  if (anchorX) {
    switch (side) {
      case Side::TopRight:
      case Side::Right:
      case Side::BottomRight:
        offset.x = halfWidth - viewSpaceAdjustmentOffset.x;
        break;
      case Side::BottomLeft:
      case Side::Left:
      case Side::TopLeft:
        offset.x = viewSpaceAdjustmentOffset.x - halfWidth;
        break;
      default:
        break;
    }
  }
  if (anchorY) {
    switch (side) {
      case Side::TopLeft:
      case Side::Top:
      case Side::TopRight:
        offset.y = halfHeight - vertical;
        break;
      case Side::BottomLeft:
      case Side::Bottom:
      case Side::BottomRight:
        offset.y = vertical - halfHeight;
        break;
      default:
        break;
    }
  }
  return offset;
}

void CustomUIAnchor::PlaceNow() {
  if (!initialized_) {
    // Without a parent or a panel nothing is placed, and the next call tries again.
    if (!object().parent()) return;
    panel_ = object().GetComponentInParent<engine::UIPanel>();
    if (!uiCamera) uiCamera = object().GetComponentInParent<engine::Camera>();
    if (!panel_) return;
    initialized_ = true;
  }
  // The parent's anchor is looked up again only after a change of parent or SetDirty.
  if (IsDirty()) {
    parentXYAnchors_.clear();
    if (engine::SceneObject* parent = object().parent())
      if (CustomUIAnchor* anchor = parent->GetComponent<CustomUIAnchor>())
        parentXYAnchors_.emplace_back(*anchor);
  }
  // One level is enough: the parent's offset already counts from the centre. Under a parent at x
  // 500, a child meant for -500 gets local x -1000.
  parentAnchorOffsets_ = glm::vec3(0);
  for (const engine::Ref<CustomUIAnchor>& anchor : parentXYAnchors_)
    if (anchor) parentAnchorOffsets_ += anchor->currentOffset_;
  currentOffset_ = GUISpaceOffset();
  if (!referenceOnly) object().SetLocalPosition(currentOffset_ - parentAnchorOffsets_);
  previousParent_ = object().parent();
}

}  // namespace game
