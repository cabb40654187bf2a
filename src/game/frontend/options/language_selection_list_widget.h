#pragma once

// The earlier language chooser: a pop-up list of five languages showing the one in use. Picking
// one changes nothing; the language pane does that.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class LanguageSelectionListWidget : public engine::Component {
 public:
  bool componentIsReady = false;
  bool dependeciesAreReady = false;

  static void Describe(engine::Type<LanguageSelectionListWidget>& type);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine Fill();
};

}  // namespace game
