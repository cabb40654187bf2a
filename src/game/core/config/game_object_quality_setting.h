#pragma once

// Put on a piece of decoration, an effect or an interface flourish: when the object is created it
// is removed if the selected quality level allows less detail of its kind than its `level`. Never
// put it on the root of a pooled template, which must stay whole.

#include "engine/scene/component.h"
#include "engine/scene/enum.h"

namespace game {

class GameObjectQualitySetting : public engine::Component {
 public:
  enum class QualityCatgeory { LevelDetail = 0, VFXDetail = 1, UIDetail = 2, Shaders = 3 };

  QualityCatgeory category = QualityCatgeory::LevelDetail;
  int level = 1;  ///< The detail this object needs: it stays while the limit is at least this.

  bool IsLoded() const { return false; }

  static void Describe(engine::Type<GameObjectQualitySetting>& type);

 protected:
  void OnCreate() override;
};

ENUM_NAMES(GameObjectQualitySetting::QualityCatgeory, LevelDetail, VFXDetail, UIDetail, Shaders);

}  // namespace game
