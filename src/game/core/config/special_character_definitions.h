#pragma once

// The button tags that texts may contain and the interface replaces with button icons.

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class SpecialCharacterDefinitions : public engine::Component {
 public:
  static constexpr std::string_view A_BUTTON_TAG = "#A";
  static constexpr std::string_view B_BUTTON_TAG = "#B";
  static constexpr std::string_view X_BUTTON_TAG = "#X";
  static constexpr std::string_view PAUSE_BUTTON_TAG = "#P";
  static constexpr std::string_view SUBMIT_BUTTON_TAG = "#S";
};

}  // namespace game
