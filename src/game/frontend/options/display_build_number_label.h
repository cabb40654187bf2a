#pragma once

// The build number at the foot of the options screen, dotted for reading (12.345.6).

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class DisplayBuildNumberLabel : public engine::Component {
 public:
  /// "123456" reads "12.345.6"; five characters or fewer stay as they are.
  static std::string Dotted(std::string buildNumber);

  static void Describe(engine::Type<DisplayBuildNumberLabel>& type);

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowWhenKnown();
};

}  // namespace game
