#pragma once

// What the player summary's labels share: the label on their object and the table around it,
// which lays its rows out again after a text changes so that rows of different widths stay in
// line.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
class UITable;
}  // namespace engine

namespace game {

class TableLabel : public engine::Component {
 public:
  bool repositionParentTable = true;

  static void Describe(engine::Type<TableLabel>& type);

 protected:
  void OnCreate() override;
  /// Shows `text` and lays the table out again when asked to.
  void Show(const std::string& text);
  engine::UILabel* label() const { return label_.TryGet(); }

 private:
  engine::Ref<engine::UILabel> label_;
  engine::Ref<engine::UITable> table_;
};

}  // namespace game
