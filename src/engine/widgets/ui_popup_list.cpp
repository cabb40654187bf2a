/*
 * Builds the open list out of ordinary scene objects and tears it down again. Open creates a child
 * object with one entry per item; an entry's click calls Pick on the owner, which closes the list
 * and then sets the value. The list_ reference is the only record of being open, and the handler
 * for pointer presses is attached just while the list stands. Each change of value goes through
 * SetValue, which updates the label before it notifies.
 */
#include "engine/widgets/ui_popup_list.h"

#include <algorithm>

#include "engine/content/code_added_types.h"
#include "engine/input/key_code.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_collider.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_key_navigation.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"

namespace engine {
namespace {

// The open list draws over the rest of its panel.
constexpr int kListDepth = 1000;

// One entry of an open list: a click picks its item.
class PopupEntry : public Component {
 public:
  Ref<UIPopupList> list;
  int index = 0;
  void OnClick() {
    // Does nothing if the owner no longer exists.
    if (UIPopupList* owner = list.TryGet()) owner->Pick(index);
  }
  static void Describe(Type<PopupEntry>& type) { type.Operation("OnClick", &PopupEntry::OnClick); }
};

}  // namespace

REGISTER_COMPONENT(PopupEntry, Component);
ADDED_BY_CODE(PopupEntry);

void UIPopupList::Describe(Type<UIPopupList>& type) {
  type.Field("items", &UIPopupList::items, "the choices, in order")
      .Field("value", &UIPopupList::value_, "the chosen item")
      .Field("label", &UIPopupList::label, "label that shows the value")
      .Field("itemHeight", &UIPopupList::itemHeight, "units of each entry")
      .Field("fontSize", &UIPopupList::fontSize, "units")
      .Field("onChange", &UIPopupList::onChange, "called when the value changes")
      .Operation("SetValue", &UIPopupList::SetValue)
      .Operation("Open", &UIPopupList::Open)
      .Operation("Close", &UIPopupList::Close)
      .Operation("OnClick", &UIPopupList::OnClick)
      .Operation("OnKey", &UIPopupList::OnKey)
      .Operation("Pick", &UIPopupList::Pick);
}
REGISTER_COMPONENT(UIPopupList, Component);

void UIPopupList::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  onChange.Invoke();
  OnChanged.Raise(value_);
}

void UIPopupList::Show() {
  if (SceneObject* shown = label.TryGet())
    if (UILabel* text = shown->GetComponent<UILabel>()) text->SetText(value_);
}

void UIPopupList::OnEnable() { Show(); }

// Closing here also detaches the press handler, which would otherwise stay on the event system.
void UIPopupList::OnDisable() { Close(); }

void UIPopupList::OnClick() {
  if (isOpen())
    Close();
  else
    Open();
}

void UIPopupList::OnKey(int key) {
  if (isOpen() || items.empty()) return;
  auto at = std::find(items.begin(), items.end(), value_);
  int index = at == items.end() ? 0 : static_cast<int>(at - items.begin());
  const int count = static_cast<int>(items.size());
  if (key == Code(KeyCode::RightArrow)) index = (index + 1) % count;
  // Adding count keeps the left operand of % from going negative: with 3 items, left from index 0
  // gives 2 % 3 = 2, the last item.
  if (key == Code(KeyCode::LeftArrow)) index = (index + count - 1) % count;
  if (key == Code(KeyCode::Escape)) return;
  SetValue(items[static_cast<std::size_t>(index)]);
}

void UIPopupList::Open() {
  if (isOpen() || items.empty() || !object().active()) return;
  const Widget* own = GetComponent<Widget>();
  const int width = own ? own->width : 200;
  // The list hangs from the widget's lower edge, or from the object's origin when there is no
  // widget.
  const float top = own ? own->localRect().yMin() : 0.0f;
  SceneObject& list = World::Get().CreateObject("Popup List", &object());
  list.AddComponent<UIPanel>().depth = kListDepth;
  list.SetLocalPosition({0, top, 0});
  SceneObject* chosen = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    SceneObject& entry = World::Get().CreateObject(items[i], &list);
    // The half puts each entry at the middle of its row: with a height of 40 they sit at -20, -60
    // and -100.
    entry.SetLocalPosition({0, -itemHeight * (static_cast<float>(i) + 0.5f), 0});
    auto& text = entry.AddComponent<UILabel>();
    text.SetSize(width, itemHeight);
    text.SetFontSize(fontSize);
    text.SetText(items[i]);
    entry.AddComponent<UiCollider>();
    entry.AddComponent<UIButton>();
    entry.AddComponent<UIKeyNavigation>();
    auto& pick = entry.AddComponent<PopupEntry>();
    pick.list = Ref<UIPopupList>(this);
    pick.index = static_cast<int>(i);
    // Among equal items the last one becomes the chosen entry.
    if (items[i] == value_) chosen = &entry;
  }
  list_ = Ref<SceneObject>(&list);
  UiEventSystem& events = UiEventSystem::Get();
  events.OnPointerPressed.Add(this, &UIPopupList::CloseUnlessInside);
  // The first entry takes the focus when the value is not among the items; the check for empty
  // items above ensures there is one.
  if (events.scheme() == UiScheme::Controller) events.SetSelected(chosen ? chosen : &list.child(0));
}

void UIPopupList::CloseUnlessInside(SceneObject* pressed) {
  // The list's own object toggles it with its click.
  if (pressed && (pressed == &object() || pressed->IsChildOf(object()))) return;
  Close();
}

void UIPopupList::Close() {
  SceneObject* list = list_.TryGet();
  // Cleared first, so isOpen() is already false for whatever runs below.
  list_.Reset();
  if (UiEventSystem::Exists())
    UiEventSystem::Get().OnPointerPressed.Remove(this, &UIPopupList::CloseUnlessInside);
  if (!list) return;
  list->Destroy();
  // Called after Destroy, so this relies on the object staying valid until the function ends.
  list->SetActive(false);
  if (UiEventSystem::Exists() && UiEventSystem::Get().scheme() == UiScheme::Controller &&
      object().active())
    UiEventSystem::Get().SetSelected(&object());
}

void UIPopupList::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  // Copied before Close, which runs other code. Closing comes before SetValue so that change
  // handlers find the list shut.
  const std::string value = items[static_cast<std::size_t>(index)];
  Close();
  SetValue(value);
}

}  // namespace engine
