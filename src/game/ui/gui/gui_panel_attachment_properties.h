#pragma once

// Marks a panel of the UI that follows the current world camera rig: it is re-parented under
// the rig (or its camera) at a distance in front of it, and goes back to its home parent when the
// UI returns home.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace game {

class GUIPanelAttachmentProperties : public engine::Component {
 public:
  enum class State { Home, Attached };
  enum class AttachmentType { UIRoot, WorldCamera, None, CameraRig };

  State state = State::Home;
  AttachmentType attachmentType = AttachmentType::UIRoot;
  float zOffsetToAttachmentPoint = 0;  ///< Distance in front of the attachment point.

  /// Remembers the present parent as home.
  void Initialize();
  void UpdateAttachmentPoint();
  void ReturnHome();

  static void Describe(engine::Type<GUIPanelAttachmentProperties>& type);

 private:
  void PlaceUnder(engine::SceneObject* parent);

  engine::Ref<engine::SceneObject> homeParent_;
  bool initialized_ = false;
  engine::Ref<engine::SceneObject> currentAttachmentPoint_;
};

ENUM_NAMES(GUIPanelAttachmentProperties::State, Home, Attached);
ENUM_NAMES(GUIPanelAttachmentProperties::AttachmentType, UIRoot, WorldCamera, None, CameraRig);

}  // namespace game
