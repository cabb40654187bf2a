#pragma once

// Pins a widget to a side or corner of the visible screen, at a distance from its edge, inside
// the safe area when asked. Anchors stack: one placed under an anchored parent takes the
// parent's offset away, so that it still lands on its own side.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/enum.h"
#include "engine/scene/ref.h"
#include "game/ui/layout/safe_area_widget.h"

namespace engine {
class Camera;
class UIPanel;
}  // namespace engine

namespace game {

class CustomUIAnchor : public SafeAreaWidget {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  engine::Ref<engine::Camera> uiCamera;  ///< Found among the parents when not set.
  Side side = Side::BottomLeft;
  bool anchorX = true;
  bool anchorY = true;
  bool referenceOnly = false;  ///< Work out the offset but leave the widget where it is.
  /// UI units kept from the screen's edges: x from the sides, |y| from the top and bottom.
  glm::vec3 viewSpaceAdjustmentOffset{0};

  /// The offset from the screen's centre this anchor works out now (z is 0).
  glm::vec3 GUISpaceOffset() const;
  glm::vec3 AppliedOffset() const { return currentOffset_; }
  bool IsDirty() const { return previousParent_.TryGet() != object().parent(); }
  /// Places the widget now, as its next update would: for one just put on a panel, so that it
  /// never shows where it was made.
  void PlaceNow();
  void SetDirty() { previousParent_ = nullptr; }

  static void Describe(engine::Type<CustomUIAnchor>& type);

 protected:
  // The anchor places its widget itself; the safe-area resizing of its base does not run.
  void OnCreate() override {}
  void Update() override { PlaceNow(); }

 private:
  glm::vec2 VisibleSize() const;

  engine::Ref<engine::UIPanel> panel_;
  glm::vec3 currentOffset_{0};
  bool initialized_ = false;
  std::vector<engine::Ref<CustomUIAnchor>> parentXYAnchors_;
  engine::Ref<engine::SceneObject> previousParent_;
  glm::vec3 parentAnchorOffsets_{0};
};

ENUM_NAMES(CustomUIAnchor::Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight,
           Bottom, Center);

}  // namespace game
