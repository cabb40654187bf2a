/*
 * Places a marker against the ground below it and stretches a vertical element between the two.
 * One downward ray at initialization finds the ground, and the later updates reuse that hit. With
 * dynamic positioning on, each frame repeats the placing, which lets the marker follow the height
 * of the player's vehicle.
 */
#include "game/world/markers/ground_marker.h"

#include "engine/scene/field_codec.h"
#include "game/core/systems/game_systems.h"
#include "game/player/player_script.h"
#include "game/world/markers/scale_to_fit_positions.h"

namespace game {

namespace {

// The ray starts 500 above the marker and runs 1000 down, so it reaches equally far both ways: a
// marker at height 20 is tested from 520 down to -480. Starting above also finds ground that the
// marker is sunk into.
constexpr float kRayStartAbove = 500;
constexpr float kRayLength = 1000;

}  // namespace

void GroundMarker::Describe(engine::Type<GroundMarker>& type) {
  using C = GroundMarker;
  type.Field("dynamicPositioning", &C::dynamicPositioning)
      .Field("heightAboveground", &C::heightAboveground, "units")
      .Field("matchPlayer", &C::matchPlayer)
      .Field("useParentAsPositionAnchor", &C::useParentAsPositionAnchor)
      .Field("groundOffset", &C::groundOffset)
      .Field("raycastMask", &C::raycastMask, "layer bits")
      .Field("verticalElements", &C::verticalElements)
      .Field("groundElements", &C::groundElements)
      .Operation("Initialize", &C::Initialize);
}
REGISTER_COMPONENT(GroundMarker, engine::Component);

void GroundMarker::OnEnable() {
  if (!m_initialized) Initialize();
}

void GroundMarker::Initialize() {
  // This is the only place the ray is cast. A marker moved later keeps its old ground point until
  // Initialize runs again, which can also be asked for by name.
  m_raycastGroundHit = engine::Physics::Raycast(
      object().position() + glm::vec3(0, kRayStartAbove, 0), {0, -1, 0}, kRayLength, raycastMask);
  // The order matters: the first call may move this object and the second moves the ground
  // element, and the vertical fit then reads both positions.
  UpdateFloatingElementsPosition();
  UpdateGroundElementsPosition();
  UpdateFitOnVertical();
  m_initialized = true;
}

// Without ground below, the marker stands on its own place.
glm::vec3 GroundMarker::GroundPoint() const {
  return m_raycastGroundHit ? m_raycastGroundHit->point : object().position();
}

void GroundMarker::UpdateFloatingElementsPosition() {
  const engine::SceneObject* vehicle = PlayerScript::CurrentPlayerVehicleObject();
  if (matchPlayer && GameSystems::isReady && vehicle) {
    // Only the height comes from the vehicle; x and z come from the anchor. With the parent as
    // anchor, the marker returns to the parent's x and z at each update, whatever its own offset
    // was.
    const engine::SceneObject* anchor =
        useParentAsPositionAnchor && object().parent() ? object().parent() : &object();
    glm::vec3 at = anchor->position();
    at.y = vehicle->position().y;
    object().SetPosition(at);
    return;
  }
  m_floatingElementsPosition = GroundPoint() + groundOffset + glm::vec3(0, heightAboveground, 0);
}

void GroundMarker::UpdateGroundElementsPosition() {
  if (engine::SceneObject* ground = groundElements.TryGet())
    ground->SetPosition(GroundPoint() + groundOffset);
}

void GroundMarker::UpdateFitOnVertical() {
  ScaleToFitPositions* pole = verticalElements.TryGet();
  const engine::SceneObject* ground = groundElements.TryGet();
  // The fit needs both ends, so without a ground element the vertical one keeps its present scale.
  if (pole && ground) pole->SetScaleToFitWorldPositions(ground->position(), object().position());
}

void GroundMarker::Update() {
  // Waiting for the first initialization keeps the updates from placing the elements before the
  // ray has been cast.
  if (!m_initialized || !dynamicPositioning || !GameSystems::isReady) return;
  UpdateFloatingElementsPosition();
  UpdateGroundElementsPosition();
  UpdateFitOnVertical();
}

}  // namespace game
