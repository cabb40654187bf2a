#pragma once

// A view of the loader's screens that can be shown and hidden, at once or with a fade; each
// request gives a task that ends when the view stands shown or hidden. Every kind of view says
// how it shows itself.

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace game {

class BaseView : public engine::Component {
 public:
  virtual engine::Task<> Show(bool tween);
  virtual engine::Task<> Hide(bool tween);

  static void Describe(engine::Type<BaseView>& type);
};

}  // namespace game
