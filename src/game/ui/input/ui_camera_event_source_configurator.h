#pragma once

// Decides which devices reach the menus on the platform the game runs on (a television has no
// mouse, a phone no keys), and points the menus' navigation axes, submit and cancel keys at those
// of the selected control scheme, following every change of scheme.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/config/platform.h"

namespace game {

/// The input sources the menus listen to on one platform.
struct EventSourceConfiguration {
  std::string platformName;  ///< Named in the log when applied.
  Platform platform = Platform::editor;
  bool mouse = true;
  bool keyboard = true;
  bool touch = true;
  bool controller = true;

  static void Describe(engine::Type<EventSourceConfiguration>& type);
};

class UICameraEventSourceConfigurator : public engine::Component {
 public:
  Platform currentPlatform = Platform::editor;    ///< Taken from the GUI system at start.
  EventSourceConfiguration defaultConfiguration;  ///< For a platform without an entry of its own.
  std::vector<EventSourceConfiguration> configurations;  ///< The first entry of a platform wins.

  static void Describe(engine::Type<UICameraEventSourceConfigurator>& type);

 protected:
  void Start() override;

 private:
  const EventSourceConfiguration& ConfigurationFor(Platform platform) const;
  void Apply(const EventSourceConfiguration& configuration);
  engine::Routine BindControlsWhenReady();
  void BindControls();
};

}  // namespace game
