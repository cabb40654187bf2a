#pragma once

// Files its object under the level's "Notifications" folder each time it is enabled.

#include "engine/scene/component.h"

namespace game {

class BasicNotificationObject : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace game
