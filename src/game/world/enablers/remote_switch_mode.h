#pragma once

// When the remote switches (`RemoteDisableGameObjects`, `RemoteEnableOtherGameObject`) act on
// their list, and whether they set each object's state or invert it.

#include "engine/scene/enum.h"

namespace game {

enum class RemoteSwitchMode { None = 0, OnEnable = 1, Both = 2, Timer = 3 };
ENUM_NAMES(RemoteSwitchMode, None, OnEnable, Both, Timer);

enum class RemoteSwitchFunction { SetState = 0, Toggle = 1 };
ENUM_NAMES(RemoteSwitchFunction, SetState, Toggle);

}  // namespace game
