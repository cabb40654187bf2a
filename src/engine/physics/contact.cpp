/*
 * Finds the other object through `collider`, which must be set.
 */
#include "engine/physics/contact.h"

#include "engine/physics/collider.h"

namespace engine {

SceneObject& Contact::object() const { return collider->object(); }

}  // namespace engine
