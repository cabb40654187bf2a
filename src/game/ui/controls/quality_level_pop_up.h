#pragma once

// A pop-up list of the picture quality levels; picking one applies it.

#include "engine/scene/component.h"

namespace game {

class QualityLevelPopUp : public engine::Component {
 public:
  void OnValueChange(const std::string& value);

  static void Describe(engine::Type<QualityLevelPopUp>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
