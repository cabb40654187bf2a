#pragma once

// "MISSION 3": the current level's number between two authored texts.

#include <string>

#include "engine/scene/component.h"

namespace game {

class LevelNumber : public engine::Component {
 public:
  bool levelZeroIsOne = true;  ///< Count from 1.
  std::string textBefore;
  std::string textAfter;

  static void Describe(engine::Type<LevelNumber>& type);

 protected:
  void OnEnable() override;
};

}  // namespace game
