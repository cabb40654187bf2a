/*
 * Moves this object in LateUpdate to where a point ahead of the helicopter, shifted by the aim
 * stick, appears to the player's camera. Initialize binds the vehicle, the camera and the sign of
 * the vertical axis; until vehicle and camera are both there, LateUpdate only tries again. The
 * place is then found either through the viewport or by crossing a line with the panel's plane,
 * depending on GUISystem's attachToWorldCamera. AimPoint and RestPoint use playerVehicle_ without
 * a check, so it must be bound before they are called.
 */
#include "game/ui/aiming/vehicle_forward_aim.h"

#include <cmath>

#include "engine/math/vectors.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget.h"
#include "game/core/systems/game_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/player_script.h"
#include "game/player/schemes/control_scheme.h"
#include "game/player/vehicle/player_vehicle.h"
#include "game/progress/player_manager.h"
#include "game/ui/gui_system.h"
#include "game/ui/hud/hud_projection.h"
#include "game/ui/screen_manager.h"

namespace game {

void VehicleForwardAim::Describe(engine::Type<VehicleForwardAim>& type) {
  type.Field("radius", &VehicleForwardAim::radius, "world units at full deflection")
      .Field("forwardOffset", &VehicleForwardAim::forwardOffset, "world units ahead")
      .Field("useInvertController", &VehicleForwardAim::useInvertController,
             "follow the inverted vertical axis")
      .Operation("Initialize", &VehicleForwardAim::Initialize);
}
REGISTER_COMPONENT(VehicleForwardAim, engine::Component);

void VehicleForwardAim::OnEnable() {
  current = this;
  if (GameSystems::isReady)
    Initialize();
  else
    GameSystems::OnGameSystemsAreReady.Add(this, &VehicleForwardAim::Initialize);
}

void VehicleForwardAim::OnDisable() {
  GameSystems::OnGameSystemsAreReady.Remove(this, &VehicleForwardAim::Initialize);
  // Makes the next LateUpdate after enabling bind afresh, and RestViewportPoint return none until
  // then. The static current is left as it is.
  initialized_ = false;
}

void VehicleForwardAim::Initialize() {
  PlayerManager* players = GameSystems::PlayerManager();
  PlayerScript* player = players ? players->currentPlayer.TryGet() : nullptr;
  engine::SceneObject* vehicle = player ? player->currentVehicle.TryGet() : nullptr;
  playerVehicle_ = vehicle ? vehicle->GetComponent<PlayerVehicle>() : nullptr;
  camera_ = HudProjection::HudCamera();
  ControlManager* controls = ControlManager::instance.TryGet();
  // AimPoint multiplies the stick's vertical value by this sign, so with -1 an inputY of 0.5
  // counts as -0.5. The preference is sampled here only, and a change to it takes effect at the
  // next Initialize.
  inverseControllerOption_ =
      useInvertController && controls && controls->m_PrefersInvertedYAxisForCurrentScheme ? -1 : 1;
  initialized_ = playerVehicle_ && camera_;
}

// The shift runs along the helicopter's own right and up axes, so it banks with the airframe. With
// a radius of 40 and an input of (0.5, -1), the point lies 20 units to the right of RestPoint and
// 40 below it. Without a scheme or an aim device the input stays zero and the result is RestPoint.
glm::vec3 VehicleForwardAim::AimPoint() const {
  const engine::SceneObject& helicopter = playerVehicle_->object();
  glm::vec2 input{0};
  ControlManager* controls = ControlManager::instance.TryGet();
  ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (QLDualAxisInputDevice* aim = scheme ? scheme->aimInputDevice.TryGet() : nullptr)
    input = {aim->inputX, aim->inputY * static_cast<float>(inverseControllerOption_)};
  glm::vec3 deflection = helicopter.right() * input.x + helicopter.up() * input.y;
  return RestPoint() + radius * deflection;
}

glm::vec3 VehicleForwardAim::RestPoint() const {
  const engine::SceneObject& helicopter = playerVehicle_->object();
  return helicopter.position() + helicopter.forward() * forwardOffset;
}

std::optional<glm::vec2> VehicleForwardAim::RestViewportPoint() const {
  engine::Camera* camera = camera_.TryGet();
  if (!initialized_ || !playerVehicle_ || !camera) return std::nullopt;
  const glm::vec3 viewport = camera->WorldToViewportPoint(RestPoint());
  // A point behind the camera still yields an x and a y, but they match nothing in view, so the
  // depth has to be tested before they are used.
  if (viewport.z <= 0) return std::nullopt;
  return glm::vec2(viewport);
}

bool VehicleForwardAim::underPlayerControl() const {
  const PlayerVehicle* vehicle = playerVehicle_.TryGet();
  // A missing vehicle counts as not under control, which LateUpdate turns into an alpha of 0.
  return vehicle && vehicle->vehicleState == VehicleState::InGame &&
         vehicle->inGameStateSubState == VechicleStateInGameSubstates::UnderPlayerControl;
}

void VehicleForwardAim::LateUpdate() {
  // The rig's camera changes with every camera change, so it is looked up each time.
  if (!initialized_ || !playerVehicle_ || !HudProjection::HudCamera()) {
    // Even when this succeeds, positioning waits for the next LateUpdate.
    Initialize();
    return;
  }
  camera_ = HudProjection::HudCamera();
  // The marker says where the player's aim puts the guns: with the helicopter out of the
  // player's hands (a take-off, a question on the screen, a landing) there is no aim to show.
  if (auto* widget = object().GetComponent<engine::Widget>())
    widget->SetAlpha(underPlayerControl() ? 1.0f : 0.0f);
  ControlManager* controls = ControlManager::instance.TryGet();
  // The alpha is already set by now; without a scheme the marker just keeps its last place.
  if (!controls || !controls->selectedControlScheme) return;
  GUISystem* gui = GUISystem::instance.TryGet();
  if (gui && gui->attachToWorldCamera)
    WorldSpacePositioning();
  else
    LocalWidgetPositioning();
}

void VehicleForwardAim::LocalWidgetPositioning() {
  ScreenManager* screens = ScreenManager::instance.TryGet();
  engine::Camera* camera = camera_.TryGet();
  if (!screens || !camera) return;
  glm::vec3 viewport = camera->WorldToViewportPoint(AimPoint());
  // Behind the camera the point has no place on the HUD.
  if (auto* widget = object().GetComponent<engine::Widget>()) widget->SetEnabled(viewport.z > 0);
  if (viewport.z <= 0) return;
  // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.75) on a rect of 1600 by 900
  // gives (800, 675).
  glm::vec2 gui = glm::vec2(viewport) * screens->VisibleUIRectResolution();
  object().SetLocalPosition({gui.x, gui.y, object().localPosition().z});
}

void VehicleForwardAim::WorldSpacePositioning() {
  engine::Camera* camera = camera_.TryGet();
  auto* widget = object().GetComponent<engine::Widget>();
  engine::UIPanel* panel = widget ? widget->panel() : nullptr;
  if (!camera) return;
  if (!panel) {
    object().SetPosition(glm::vec3(0));
    return;
  }
  const engine::SceneObject& plane = panel->object();
  glm::vec3 sight = AimPoint() - object().position();
  object().SetPosition(CalculateLineOfSightIntersection(-plane.forward(), plane.position(), sight,
                                                        camera->object().position()));
}

// Solves for the distance t at which lineOrigin + t * d lies in the plane. With a normal of (0, 0,
// 1), a plane through (0, 0, 10) and a line from (0, 0, 2) along (0, 0, 1), t is (10 - 2) / 1 = 8
// and the result (0, 0, 10). The sign of the normal cancels out, and a negative t is accepted, so
// a plane behind the origin is met too.
glm::vec3 VehicleForwardAim::CalculateLineOfSightIntersection(glm::vec3 planeNormal,
                                                              glm::vec3 planeOrigin,
                                                              glm::vec3 lineVector,
                                                              glm::vec3 lineOrigin) {
  glm::vec3 n = engine::Normalized(planeNormal);
  glm::vec3 d = engine::Normalized(lineVector);
  float facing = glm::dot(n, d);
  // A line nearly parallel to the plane would divide by almost zero and throw the point far away.
  if (std::abs(facing) < 1e-6f) return lineOrigin;
  float t = (glm::dot(planeOrigin, n) - glm::dot(lineOrigin, n)) / facing;
  return lineOrigin + t * d;
}

}  // namespace game
