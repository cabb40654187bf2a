#pragma once

// Says, beside an arrow at the screen's edge, how many arrows of its kind it stands for where
// they meet on their ring ("3 PIRATES"), and nothing while it stands for itself alone.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/text/text_database_data.h"

namespace game {

class IndicatorPlacement;

class ArrowCount : public engine::Component {
 public:
  /// The words for the count; "{0}" in them stands for the number.
  TextDatabaseData countText{.FieldID = "Hud_Arrow_Count"};

  /// `words` with each "{0}" replaced by `count`.
  static std::string Counted(std::string words, int count);

  static void Describe(engine::Type<ArrowCount>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnLanguageChanged();

  engine::Ref<IndicatorPlacement> placement_;
  int shownCount_ = -1;  // -1: to be said again
};

}  // namespace game
