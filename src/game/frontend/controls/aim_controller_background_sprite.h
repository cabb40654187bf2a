#pragma once

// The aim stick's picture in the control pane, drawn the right way up or inverted as the player
// has the aim for the controls in use.

#include <string>

#include "engine/scene/component.h"

namespace game {

class AimControllerBackgroundSprite : public engine::Component {
 public:
  std::string notInvertedSpriteName;
  std::string invertedSpriteName;

  void Redraw();

  static void Describe(engine::Type<AimControllerBackgroundSprite>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _inverted = false;
};

}  // namespace game
