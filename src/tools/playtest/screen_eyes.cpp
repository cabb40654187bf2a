/*
 * Turns the UI's collected entries into what a viewer could make out, and answers questions about
 * that snapshot. An entry is dropped when it is too faint, draws nothing readable, or lies wholly
 * outside its clip or the view. What survives is stored in shares of the view and joined to the
 * nearest enabled button at or above it in the object tree. Looking up one object applies the same
 * three tests, so both agree on what shows. The queries on a finished view read only its stored
 * lists, not the running game.
 */
#include "tools/playtest/screen_eyes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_event_system.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "engine/widgets/widget.h"

namespace playtest {

namespace {

// An empty text counts as blank too, since all_of holds for an empty range.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// The widget's rectangle on the screen, in view pixels from the bottom left, cut to its clip and
// to the view; none when nothing of it is left.
std::optional<engine::Rect> OnScreen(const engine::UiCanvas::Entry& entry, glm::vec2 view) {
  const engine::Widget& widget = *entry.widget;
  const engine::Rect local = widget.localRect();
  // The bounds start inside out, so the first corner replaces both. All four corners are needed
  // because a turned widget can have its lowest x or y at any of them.
  glm::vec2 low(1e9f);
  glm::vec2 high(-1e9f);
  for (const glm::vec2 corner :
       {glm::vec2(local.xMin(), local.yMin()), glm::vec2(local.xMin(), local.yMax()),
        glm::vec2(local.xMax(), local.yMin()), glm::vec2(local.xMax(), local.yMax())}) {
    const glm::vec2 p =
        engine::UiCanvas::ToView(*entry.root, widget.object(), {corner.x, corner.y, 0});
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // In a view 1280 wide, a widget from x 1200 to 1400 is cut to 1200 to 1280. One from 1300 to
  // 1400 ends with low 1300 and high 1280, which the test below turns into none, as it does a
  // widget that only touches the edge.
  low = glm::max(low,
                 glm::vec2(std::max(0.0f, entry.clip.xMin()), std::max(0.0f, entry.clip.yMin())));
  high = glm::min(
      high, glm::vec2(std::min(view.x, entry.clip.xMax()), std::min(view.y, entry.clip.yMax())));
  if (!(high.x > low.x) || !(high.y > low.y)) return std::nullopt;
  return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// The button that the widget is drawn as part of: on its own object or above it.
const engine::UIButton* ButtonOf(const engine::SceneObject& object) {
  // The nearest button wins. One whose component is inactive or disabled is passed over, and the
  // climb goes on to its parents.
  for (const engine::SceneObject* each = &object; each; each = each->parent()) {
    const auto* button = each->GetComponent<engine::UIButton>();
    if (button && button->isActiveAndEnabled()) return button;
  }
  return nullptr;
}

// What the widget draws, when it draws anything a person could make out.
std::optional<SeenWidget> Drawn(engine::Widget& widget) {
  SeenWidget seen;
  if (const auto* label = dynamic_cast<const engine::UILabel*>(&widget)) {
    if (Blank(label->text())) return std::nullopt;
    seen.look = SeenWidget::Look::Text;
    seen.text = label->text();
  } else if (const auto* sprite = dynamic_cast<const engine::UISprite*>(&widget)) {
    if (!sprite->hasSprite()) return std::nullopt;
    // A filled sprite at amount 0, such as an empty bar, has a picture but shows none of it.
    if (sprite->type == engine::SpriteType::Filled && !(sprite->fillAmount > 0))
      return std::nullopt;
    seen.look = SeenWidget::Look::Picture;
    seen.picture = sprite->sprite;
  } else if (const auto* texture = dynamic_cast<const engine::UITexture*>(&widget)) {
    if (!texture->texture()) return std::nullopt;
    seen.look = SeenWidget::Look::Texture;
  } else {
    return std::nullopt;  // a plain widget only groups its children
  }
  return seen;
}

}  // namespace

ScreenView ScreenEyes::Look() {
  ScreenView view;
  std::vector<engine::UiCanvas::Entry> entries;
  engine::UiCanvas::Collect(entries, true);
  const glm::vec2 pixels(engine::UIRoot::viewSize());
  // Without an event system the focus is null, which equals no button's object, so no button is
  // marked focused.
  const engine::SceneObject* focus =
      engine::UiEventSystem::Exists() ? engine::UiEventSystem::Get().selected() : nullptr;
  // Maps each button to its index in view.buttons. An index stays right when push_back moves the
  // elements, where a pointer would not.
  std::map<const engine::UIButton*, int> buttons;
  for (const engine::UiCanvas::Entry& entry : entries) {
    // The bound itself is left out: an alpha equal to kLeastAlpha is not seen.
    if (!(entry.alpha > kLeastAlpha)) continue;
    std::optional<SeenWidget> seen = Drawn(*entry.widget);
    if (!seen) continue;
    const std::optional<engine::Rect> rect = OnScreen(entry, pixels);
    if (!rect) continue;
    // A widget centred at (640, 180) in a 1280 by 720 view gets (0.5, 0.25). A view of zero size
    // never gets this far, because OnScreen cuts to it and gives none.
    seen->centre = rect->center() / pixels;
    seen->size = rect->size() / pixels;
    seen->alpha = entry.alpha;
    if (const engine::UIButton* button = ButtonOf(entry.widget->object())) {
      // The size of the list is the index that the push_back below fills. A button already known
      // keeps its first index.
      auto [at, added] = buttons.try_emplace(button, static_cast<int>(view.buttons.size()));
      if (added) {
        SeenButton shown;
        shown.focused = focus == &button->object();
        shown.greyed = !button->isEnabled;
        // The button starts as a point at its first widget's centre. Left at (0, 0), the union
        // below would stretch to the view's corner.
        shown.centre = seen->centre;
        view.buttons.push_back(shown);
      }
      SeenButton& shown = view.buttons[static_cast<std::size_t>(at->second)];
      if (seen->look == SeenWidget::Look::Text)
        shown.label += (shown.label.empty() ? "" : " ") + seen->text;
      // The button's extent is the union of what is drawn of it.
      const glm::vec2 low =
          glm::min(shown.centre - shown.size * 0.5f, seen->centre - seen->size * 0.5f);
      // With one part from 0.2 to 0.4 and another from 0.3 to 0.6, the union runs from 0.2 to 0.6:
      // centre 0.4, size 0.4.
      const glm::vec2 high =
          glm::max(shown.centre + shown.size * 0.5f, seen->centre + seen->size * 0.5f);
      shown.centre = (low + high) * 0.5f;
      shown.size = high - low;
      seen->button = at->second;
    }
    view.widgets.push_back(std::move(*seen));
  }
  return view;
}

std::optional<glm::vec2> ScreenEyes::Where(const engine::SceneObject& object) {
  std::vector<engine::UiCanvas::Entry> entries;
  engine::UiCanvas::Collect(entries, true);
  const glm::vec2 pixels(engine::UIRoot::viewSize());
  std::optional<engine::Rect> shown;
  for (const engine::UiCanvas::Entry& entry : entries) {
    if (!(entry.alpha > kLeastAlpha) || !Drawn(*entry.widget)) continue;
    // Climbs from the widget towards the root. Reaching null means it is neither on the object nor
    // below it.
    const engine::SceneObject* under = &entry.widget->object();
    while (under && under != &object) under = under->parent();
    if (!under) continue;
    const std::optional<engine::Rect> rect = OnScreen(entry, pixels);
    if (!rect) continue;
    shown = shown
                ? engine::Rect::MinMaxRect(
                      std::min(shown->xMin(), rect->xMin()), std::min(shown->yMin(), rect->yMin()),
                      std::max(shown->xMax(), rect->xMax()), std::max(shown->yMax(), rect->yMax()))
                : *rect;
  }
  if (!shown) return std::nullopt;
  // This is the middle of the box round all visible parts, which may itself be bare: parts at x 0
  // to 100 and 300 to 400 give 200.
  return shown->center() / pixels;
}

std::string Lowered(std::string text) {
  // No byte of a longer letter is ASCII or the lead byte of a Latin one, so each byte may be
  // looked at by itself.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Works on UTF-8 bytes: Ü is C3 9C and becomes C3 BC. The changed second byte is visited next,
    // but it stays below C0, so it is not taken for a lead byte.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      text[i] = static_cast<char>(std::tolower(byte));
    } else if (i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      // From À to Þ, but for the multiplication sign, the small letter lies 0x20 on.
      if (byte == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97)
        text[i + 1] = static_cast<char>(next + 0x20);
      else if (byte == 0xC5 && next == 0x92)  // Œ
        text[i + 1] = static_cast<char>(0x93);
    }
  }
  return text;
}

// The line break after each text keeps a search from matching across two widgets. Button texts are
// included, being widgets as well.
std::string ScreenView::AllText() const {
  std::string all;
  for (const SeenWidget& widget : widgets)
    if (widget.look == SeenWidget::Look::Text) all += Lowered(widget.text) + "\n";
  return all;
}

// The pointers lead into this view's own list, so the view must outlive them and stay unchanged.
// The match minds upper and lower case, and an empty prefix gives every picture.
std::vector<const SeenWidget*> ScreenView::Pictures(const std::string& prefix) const {
  std::vector<const SeenWidget*> found;
  for (const SeenWidget& widget : widgets)
    if (widget.look == SeenWidget::Look::Picture && widget.picture.starts_with(prefix))
      found.push_back(&widget);
  return found;
}

const SeenButton* ScreenView::Focused() const {
  for (const SeenButton& button : buttons)
    if (button.focused) return &button;
  return nullptr;
}

std::string ScreenView::Describe() const {
  std::string out;
  for (const SeenWidget& widget : widgets) {
    // Parts of a button are skipped here, since the second loop tells of the button as a whole.
    if (widget.button >= 0) continue;
    std::string what = widget.look == SeenWidget::Look::Text ? fmt::format("\"{}\"", widget.text)
                       : widget.look == SeenWidget::Look::Picture ? widget.picture
                                                                  : std::string("a picture");
    std::replace(what.begin(), what.end(), '\n', ' ');
    out += fmt::format("{}{} at ({:.2f}, {:.2f})", out.empty() ? "" : "; ", what, widget.centre.x,
                       widget.centre.y);
  }
  for (const SeenButton& button : buttons) {
    out += fmt::format("{}button \"{}\"{}{} at ({:.2f}, {:.2f})", out.empty() ? "" : "; ",
                       button.label, button.focused ? " (focused)" : "",
                       button.greyed ? " (greyed)" : "", button.centre.x, button.centre.y);
  }
  return out.empty() ? "nothing" : out;
}

}  // namespace playtest
