/*
 * Moves one panel between its home parent and the current world camera. Initialize has to run
 * before the first move, since it records the parent that ReturnHome goes back to. Both moves end
 * in PlaceUnder, so the panel gets the same local pose whichever parent it lands under.
 */
#include "game/ui/gui/gui_panel_attachment_properties.h"

#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "game/ui/screen_manager.h"
#include "game/world/camera/camera_rig.h"

namespace game {

void GUIPanelAttachmentProperties::Describe(engine::Type<GUIPanelAttachmentProperties>& type) {
  type.Field("attachmentType", &GUIPanelAttachmentProperties::attachmentType)
      .Field("zOffsetToAttachmentPoint", &GUIPanelAttachmentProperties::zOffsetToAttachmentPoint,
             "metres in front of the attachment point");
}
REGISTER_COMPONENT(GUIPanelAttachmentProperties, engine::Component);

void GUIPanelAttachmentProperties::Initialize() {
  // A later call could otherwise take a camera rig for home.
  if (initialized_) return;
  homeParent_ = object().parent();
  initialized_ = true;
}

void GUIPanelAttachmentProperties::PlaceUnder(engine::SceneObject* parent) {
  object().SetParent(parent, false);
  object().SetLocalRotation(glm::quat(1, 0, 0, 0));
  object().SetLocalPosition({0, 0, zOffsetToAttachmentPoint});
}

void GUIPanelAttachmentProperties::UpdateAttachmentPoint() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::SceneObject* cameraObject = screens ? screens->CurrentWorldCamera() : nullptr;
  // ReturnHome overwrites currentAttachmentPoint_, so the same camera attaches the panel again
  // after a trip home.
  if (!cameraObject || currentAttachmentPoint_.TryGet() == cameraObject) return;
  currentAttachmentPoint_ = cameraObject;
  CameraRig* rig = cameraObject->GetComponent<CameraRig>();
  // UIRoot, None, or a missing rig or camera leave the panel under its present parent, but its
  // pose is still reset and it still counts as attached.
  if (attachmentType == AttachmentType::WorldCamera && rig && rig->camera)
    PlaceUnder(&rig->camera->object());
  else if (attachmentType == AttachmentType::CameraRig && rig)
    PlaceUnder(&rig->object());
  else
    PlaceUnder(object().parent());
  state = State::Attached;
}

void GUIPanelAttachmentProperties::ReturnHome() {
  currentAttachmentPoint_ = homeParent_;
  PlaceUnder(homeParent_.TryGet());
  state = State::Home;
}

}  // namespace game
