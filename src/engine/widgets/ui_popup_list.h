#pragma once

// A `UIPopupList` offers a choice among texts: its label shows the value; a click (or submit)
// opens a list of the items under it, each an entry the pointer, keys and pads can pick, and
// picking one, or a press anywhere else, closes the list. Left and right step through the items
// while it is closed and selected. Setting the present value notifies nobody; a real change calls
// the change list and `OnChanged` with the new value.

#include <string>
#include <vector>

#include "engine/scene/callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

class UIPopupList : public Component {
 public:
  std::vector<std::string> items;
  Ref<SceneObject> label;  ///< A label that shows the value.
  int itemHeight = 40;     ///< Units of each entry of the open list.
  int fontSize = 24;
  Callbacks onChange;

  Event<const std::string&> OnChanged;

  const std::string& value() const { return value_; }
  void SetValue(std::string value);
  bool isOpen() const { return list_.alive(); }
  void Open();
  void Close();

  void OnClick();
  void OnKey(int key);
  /// Picks the item of that index (the list's entries send it).
  void Pick(int index);

  static void Describe(Type<UIPopupList>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  void CloseUnlessInside(SceneObject* pressed);

  std::string value_;  // authored as "value"
  Ref<SceneObject> list_;
};

}  // namespace engine
