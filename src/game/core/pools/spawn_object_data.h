#pragma once

// One entry of a pool's needs: a template and how many of it to build before play.
//
// Only what the interface's pool uses is declared here so far.

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

struct SpawnObjectData {
  engine::Ref<engine::SceneObject> prefab;
  int count = 0;
};

}  // namespace game
