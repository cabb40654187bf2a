#pragma once

// Keeps a label showing the text of another one, checked once a second, for texts that are
// written in one place and shown in two.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/helpers/interwal_update_helper.h"

namespace engine {
class UILabel;
}

namespace game {

class CopyUILabelTextFromAnother : public engine::Component {
 public:
  engine::Ref<engine::UILabel> sourceLabel;

  static void Describe(engine::Type<CopyUILabelTextFromAnother>& type);

 protected:
  void Update() override;

 private:
  InterwalUpdateHelper interval_;
};

}  // namespace game
