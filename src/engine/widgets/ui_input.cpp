/*
 * Edits a line of text while its object is selected or after a click. Update gathers a tick's
 * typing and passes it to SetValue, which applies the limit, refreshes the label and reports the
 * change. SetEditing keeps the window's text entry in step with the editing state.
 */
#include "engine/widgets/ui_input.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/scene/field_codec.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_label.h"

namespace engine {

void UIInput::Describe(Type<UIInput>& type) {
  type.Field("value", &UIInput::value_, "the text")
      .Field("label", &UIInput::label, "label that shows the text")
      .Field("characterLimit", &UIInput::characterLimit, "0: any number")
      .Field("onChange", &UIInput::onChange, "called when the text changes")
      .Field("onSubmit", &UIInput::onSubmit, "called when the text is submitted")
      .Operation("SetValue", &UIInput::SetValue)
      .Operation("OnSelect", &UIInput::OnSelect)
      .Operation("OnClick", &UIInput::OnClick);
}
REGISTER_COMPONENT(UIInput, Component);

void UIInput::SetValue(std::string value) {
  // The limit counts decoded characters, not bytes, so a cut never splits one.
  if (characterLimit > 0) {
    std::vector<char32_t> characters;
    TextLayout::Decode(value, characters);
    if (static_cast<int>(characters.size()) > characterLimit) {
      value.clear();
      for (int i = 0; i < characterLimit; ++i) TextLayout::Encode(characters[i], value);
    }
  }
  // Update calls this on every tick of editing, so unchanged text must stop here. With a limit of
  // 3, typing "d" after "abc" is cut back to "abc" and raises no change.
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  onChange.Invoke();
}

void UIInput::Show() {
  if (SceneObject* shown = label.TryGet())
    if (UILabel* text = shown->GetComponent<UILabel>()) text->SetText(value_);
}

void UIInput::SetEditing(bool on) {
  if (on == editing_) return;
  editing_ = on;
  if (Window* window = Window::Current()) window->SetTextEntry(on);
}

void UIInput::OnSelect(bool selected) { SetEditing(selected && isActiveAndEnabled()); }

void UIInput::OnClick() {
  if (!editing_) {
    SetEditing(true);
    return;
  }
  onSubmit.Invoke();
  OnSubmitted.Raise(value_);
}

// Without this the window would stay in text entry after the field is disabled.
void UIInput::OnDisable() { SetEditing(false); }

void UIInput::Update() {
  if (!editing_ || !Input::Exists()) return;
  const Input& input = Input::Get();
  std::string next = value_;
  // Backspace removes a whole decoded character, and does so before this tick's typed text is
  // appended.
  if (input.GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    std::vector<char32_t> characters;
    TextLayout::Decode(next, characters);
    characters.pop_back();
    next.clear();
    for (char32_t c : characters) TextLayout::Encode(c, next);
  }
  next += input.inputString();
  SetValue(std::move(next));
}

}  // namespace engine
