#pragma once

// The level's name under its waypoint on the chart.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace game {

class ProgressMapIcon;

class ProgressMapIconLevelLabel : public engine::Component {
 public:
  static void Describe(engine::Type<ProgressMapIconLevelLabel>& type);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowName();

  engine::Ref<engine::UILabel> label_;
  engine::Ref<ProgressMapIcon> _progressMapIcon;
};

}  // namespace game
