#pragma once

// Says, beside an arrow at the screen's edge, how many arrows of its kind it stands for where
// they meet on their ring ("×3"), and nothing while it stands for itself alone.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class IndicatorPlacement;

class ArrowCount : public engine::Component {
 public:
  static void Describe(engine::Type<ArrowCount>& type);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Ref<IndicatorPlacement> placement_;
};

}  // namespace game
