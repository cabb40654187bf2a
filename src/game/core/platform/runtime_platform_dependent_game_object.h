#pragma once

// Keeps or removes its object by the platform the game runs on: the first listed platform that
// matches decides; none matching activates it only when the selection is inverted. Editor entries
// never match, since the game has no editor of its own.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  LinuxPlayer,
  LinuxEditor,
  tvOS,
};
ENUM_NAMES(RuntimePlatform, OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer,
           Android, LinuxPlayer, LinuxEditor, tvOS);

class RuntimePlatformDependentGameObject : public engine::Component {
 public:
  std::vector<RuntimePlatform> supportedPlatforms;
  bool invertSelection = false;

  /// The platform this build runs on.
  static RuntimePlatform Current() { return RuntimePlatform::LinuxPlayer; }

  static void Describe(engine::Type<RuntimePlatformDependentGameObject>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
