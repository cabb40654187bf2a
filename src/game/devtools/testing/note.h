#pragma once

// A note left on an object for the next developer who opens the scene.

#include <string>

#include "engine/scene/component.h"

namespace game {

class Note : public engine::Component {
 public:
  std::string text = "Type your note here";

  static void Describe(engine::Type<Note>& type);
};

}  // namespace game
