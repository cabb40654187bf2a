#pragma once

// Lays a label out again when it is shown after the language changed, so that it takes the new
// fonts, and lets the table it sits in place its rows anew.

#include "engine/scene/component.h"
#include "game/core/text/language.h"

namespace game {

class OnLaguageChangedRedraw : public engine::Component {
 public:
  bool refreshParentTable = false;  ///< Reposition the table on the parent object as well.

  bool Executed() const { return executed_; }

  static void Describe(engine::Type<OnLaguageChangedRedraw>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Language currentLanguage_ = Language::English;
  bool executed_ = false;
};

}  // namespace game
