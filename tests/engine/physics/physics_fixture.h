/*
 * Gives physics tests a fresh world for each test, short helpers that fill it, and a component
 * that writes down the events its object hears as strings in the order they arrive. A test builds
 * objects, adds colliders and bodies, advances the world by ticks and then compares the log. The
 * helpers return references to what the world holds, so a test can go on changing fields between
 * ticks or queries.
 */
#pragma once

// A world with a scene and helpers to put bodies and colliders in it, and a component that notes
// every contact and trigger event its object hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

class EventLog : public Component {
 public:
  // The name is that of the other collider's or contact's object, not of the log's own. Order
  // matters, as tests compare the whole list.
  std::vector<std::string> events;  // "TriggerEnter:Other", "ContactEnter:Other", ...
  std::vector<Contact> contacts;    // every contact enter
  // Optional; lets a test act in the middle of event delivery.
  std::function<void(EventLog&, Collider&)> onTriggerEnter;

  // Matches the whole string, so the name must be given too: "TriggerEnter" alone counts nothing.
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

 protected:
  void OnTriggerEnter(Collider& other) override {
    // Noted before the hook runs, so the event is in the log even if the hook switches off or
    // deactivates either side.
    events.push_back("TriggerEnter:" + other.object().name());
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerStay(Collider& other) override {
    events.push_back("TriggerStay:" + other.object().name());
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("TriggerExit:" + other.object().name());
  }
  void OnContactEnter(const Contact& contact) override {
    events.push_back("ContactEnter:" + contact.object().name());
    contacts.push_back(contact);
  }
  void OnContactStay(const Contact& contact) override {
    events.push_back("ContactStay:" + contact.object().name());
  }
  void OnContactExit(const Contact& contact) override {
    events.push_back("ContactExit:" + contact.object().name());
  }
};

struct PhysicsTest : ::testing::Test {
  World world;
  // Needs the world, so it must stay declared below it.
  Scene& scene = world.CreateScene("Test");

  SceneObject& Object(const std::string& name, glm::vec3 position = {},
                      SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    // Set after the parent, as a world position: a child made at {-10, 0, 0} under a boat at the
    // same place sits right on it, not 10 further.
    object.SetPosition(position);
    return object;
  }
  BoxCollider& Box(SceneObject& object, glm::vec3 size, bool trigger = false) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  // Unless asked otherwise, a body is dynamic and free of gravity, so it moves by what the test
  // does to it. Angular drag is zeroed to keep a spin from fading; linear drag is left as it
  // comes.
  RigidBody& Body(SceneObject& object, bool kinematic = false, bool gravity = false) {
    RigidBody& body = object.AddComponent<RigidBody>();
    body.isKinematic = kinematic;
    body.useGravity = gravity;
    body.angularDrag = 0;
    return body;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick();
  }
};

}  // namespace engine
