/*
 * Holds one crate for a ship and glides it back to its place on deck. FillSlot and
 * FetchCargoObject change which crate the slot owns, and PlaceCargoObject starts a routine that
 * moves the owned crate a little each frame. The routine watches cargoObject, so giving the slot
 * another crate, or none, also ends the glide.
 */
#include "game/world/cargo/cargo_slot.h"

#include "engine/math/rotation.h"
#include "engine/math/vectors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/storage/log.h"
#include "game/world/cargo/cargo_container.h"
#include "game/world/ships/cargo_ship.h"

namespace game {

namespace {

constexpr float kTweenSpeed = 300;      // units per second
constexpr float kTweenTurnSpeed = 400;  // degrees per second
// Squared, so a crate counts as rested within one unit of its place.
constexpr float kRestedSquareDistance = 1;

}  // namespace

void CargoSlot::Describe(engine::Type<CargoSlot>& type) {
  type.Field("isEmpty", &CargoSlot::isEmpty)
      .Field("cargoObject", &CargoSlot::cargoObject)
      .Field("visual", &CargoSlot::visual)
      .Field("cargoShip", &CargoSlot::cargoShip)
      .Field("cargoObjectPos", &CargoSlot::cargoObjectPos, "slot space")
      .Operation("Initialize", &CargoSlot::Initialize);
}
REGISTER_COMPONENT(CargoSlot, engine::Component);

void CargoSlot::OnEnable() {
  if (!m_intitialized) Initialize();
}

void CargoSlot::Initialize() {
  cargoShip = object().GetComponentInParent<CargoShip>();
  m_intitialized = true;
}

void CargoSlot::FillSlot(engine::SceneObject* crate) {
  cargoObject = crate;
  isEmpty = false;
  if (!crate) return;
  if (CargoContainer* container = crate->GetComponent<CargoContainer>())
    container->PickUp(&object());
}

// Clearing the reference stops a glide still under way. The container's own state is not touched
// here.
engine::SceneObject* CargoSlot::FetchCargoObject() {
  engine::SceneObject* crate = cargoObject.TryGet();
  cargoObject = nullptr;
  isEmpty = true;
  return crate;
}

void CargoSlot::PlaceCargoObject(bool) {
  // This may be called before OnEnable has run, and the ship is needed just below.
  if (!m_intitialized) Initialize();
  const CargoShip* ship = cargoShip.TryGet();
  // The rest point is kept in slot space, so it travels and turns with the slot while the crate is
  // on its way.
  if (ship) cargoObjectPos = object().InverseTransformPoint(ship->DeckPointBelow(object()));
  engine::SceneObject* crate = cargoObject.TryGet();
  if (!crate) {
    engine::log::Error("CargoSlot: {}PlaceCargoObject Error", name());
    return;
  }
  if (ship) {
    if (engine::SceneObject* hold = ship->cargoObjectHierarchy.TryGet()) crate->SetParent(hold);
  }
  StartRoutine(TweenCargoObjectIntoPosition());
  if (CargoContainer* container = crate->GetComponent<CargoContainer>())
    container->PickUp(&object());
  else
    engine::log::Error("CargoSlot: {}failed to pickup: {}", name(), crate->name());
}

engine::Routine CargoSlot::TweenCargoObjectIntoPosition() {
  // This copy is what the loop compares with cargoObject to notice that the slot has changed
  // hands.
  const engine::Ref<engine::SceneObject> crate = cargoObject;
  engine::Ref<engine::RigidBody> body = crate ? crate->GetComponent<engine::RigidBody>() : nullptr;
  const bool wasKinematic = body && body->isKinematic;
  if (body) body->isKinematic = true;
  while (crate && cargoObject == crate) {
    const glm::vec3 rest = object().TransformPoint(cargoObjectPos);
    const glm::vec3 at = crate->position();
    // The glide ends here without a final snap, so the crate may stop up to one unit short of the
    // rest point.
    if (glm::dot(rest - at, rest - at) <= kRestedSquareDistance) break;
    const float dt = engine::Time::frameTime();
    // At 60 frames per second this is at most 5 units and about 6.7 degrees a frame.
    crate->SetPosition(engine::MoveTowards(at, rest, kTweenSpeed * dt));
    const glm::quat from = crate->rotation();
    const float angle = engine::Angle(from, object().rotation());
    const float step = kTweenTurnSpeed * dt;
    // Slerp takes a fraction of the remaining angle: a step of 8 with 40 left gives 0.2. Testing
    // angle <= step first also avoids dividing by zero once the crate is aligned.
    crate->SetRotation(angle <= step ? object().rotation()
                                     : engine::Slerp(from, object().rotation(), step / angle));
    co_await engine::NextFrame();
  }
  // A crate that arrives stays kinematic and so held on deck; the earlier setting comes back when
  // the slot lost the crate on the way.
  if (cargoObject != crate) {
    if (engine::RigidBody* rigidbody = body.TryGet()) rigidbody->isKinematic = wasKinematic;
  }
}

}  // namespace game
