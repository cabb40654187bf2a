/*
 * Fills the label on its own object with the dotted build number, asking GameSystems once a frame
 * until the number is no longer empty.
 */
#include "game/frontend/options/display_build_number_label.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/widgets/ui_label.h"
#include "game/core/systems/game_systems.h"

namespace game {

void DisplayBuildNumberLabel::Describe(engine::Type<DisplayBuildNumberLabel>&) {}
REGISTER_COMPONENT(DisplayBuildNumberLabel, engine::Component);

std::string DisplayBuildNumberLabel::Dotted(std::string buildNumber) {
  if (buildNumber.size() <= 5) return buildNumber;
  // The later dot goes in first, while index 5 still counts original characters: "123456" becomes
  // "12345.6", then "12.345.6". Without the length check, five characters would gain a trailing
  // dot and fewer would make insert throw.
  buildNumber.insert(5, ".");
  buildNumber.insert(2, ".");
  return buildNumber;
}

void DisplayBuildNumberLabel::OnEnable() { StartRoutine(ShowWhenKnown()); }

engine::Routine DisplayBuildNumberLabel::ShowWhenKnown() {
  std::string number = GameSystems::BuildNumber();
  while (number.empty()) {
    co_await engine::NextFrame();
    number = GameSystems::BuildNumber();
  }
  if (engine::UILabel* label = object().GetComponent<engine::UILabel>())
    label->SetText(Dotted(number));
}

}  // namespace game
