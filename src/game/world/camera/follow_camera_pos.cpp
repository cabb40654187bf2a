/*
 * Lists the fields of a follow camera preset for the engine's type description and registers the
 * record, so that FollowCameraScript can list its presets as a field.
 */
#include "game/world/camera/follow_camera_pos.h"

#include "engine/scene/field_codec.h"
#include "engine/scene/record.h"

namespace game {

void FollowCameraPos::Describe(engine::Type<FollowCameraPos>& type) {
  // Two kinds of height meet here: offsetPosition.y counts from the followed object in its own
  // frame, clampMinHeight from the world's zero.
  type.Field("offsetPosition", &FollowCameraPos::offsetPosition, "followed object's frame")
      .Field("minOffset", &FollowCameraPos::minOffset)
      .Field("maxOffset", &FollowCameraPos::maxOffset)
      .Field("clampMinHeight", &FollowCameraPos::clampMinHeight, "world height")
      .Field("distanceInterpolation", &FollowCameraPos::distanceInterpolation, "per step")
      .Field("lookAtPos", &FollowCameraPos::lookAtPos, "followed object's frame")
      .Field("tiltFactor", &FollowCameraPos::tiltFactor, "degrees per degree")
      .Field("rotationInterpolation", &FollowCameraPos::rotationInterpolation, "per step");
}
REGISTER_RECORD(FollowCameraPos);

}  // namespace game
