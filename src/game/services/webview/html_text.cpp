/*
 * Turns markup into plain text in one forward pass. Extract cuts the page at '<' and '>', hands
 * the text between tags to AppendText, and lets each tag's name decide whether a block ends, a
 * list item starts or a heading opens. The helpers that write share one output string and look at
 * its last characters, so the spacing depends on what has been written before.
 */
#include "game/services/webview/html_text.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/widgets/text_layout.h"

namespace game {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The tag's name without '/', attributes or case: "p", "li", "/ul" gives "ul".
std::string TagName(std::string_view tag) {
  std::size_t start = tag.find_first_not_of("/ \t\n");
  if (start == std::string_view::npos) return {};
  const std::size_t end = tag.find_first_of(" \t\n/>", start);
  return Lower(tag.substr(start, end == std::string_view::npos ? end : end - start));
}

bool IsBlock(const std::string& name) {
  return name == "p" || name == "li" || name == "ul" || name == "ol" || name == "div" ||
         name == "br" || name == "title";
}

// A run of white space becomes one space, and none is added at the start or after a line break. An
// '&' that begins no listed entity is copied as it stands.
void AppendText(std::string& out, std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
      {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      bool decoded = false;
      for (const auto& [entity, value] : kEntities) {
        if (text.substr(i, entity.size()) == entity) {
          out += value;
          // Steps over the whole entity, so that its result is not decoded again: "&amp;lt;" gives
          // "&lt;", not "<".
          i += entity.size() - 1;
          decoded = true;
          break;
        }
      }
      if (decoded) continue;
    }
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space) {
      if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
    } else {
      out += c;
    }
  }
}

// A heading reads as one in plain text when it is in capitals.
bool IsHeading(const std::string& name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// Does nothing at the start of the text or after a blank line, so "</p><p>" leaves one gap, not
// two.
void EndBlock(std::string& out) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.empty()) return;
  if (out.size() >= 2 && out.substr(out.size() - 2) == "\n\n") return;
  out += out.back() == '\n' ? "\n" : "\n\n";
}
}  // namespace

std::string HtmlText::Extract(std::string_view html) {
  std::string out;
  std::optional<std::size_t> headingFrom;  // where the open heading's text starts in `out`
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t open = html.find('<', at);
    AppendText(out, html.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) break;
    const std::size_t close = html.find('>', open);
    if (close == std::string_view::npos) break;
    const std::string_view tag = html.substr(open + 1, close - open - 1);
    const std::string name = TagName(tag);
    at = close + 1;
    if (!tag.empty() && tag[0] != '/' && (name == "script" || name == "style")) {
      // The lowered copy is as long as the page, so the offset found in it fits both. Reading goes
      // on at the closing tag, which is then dropped like other unknown tags; without one, the
      // rest of the page is skipped.
      const std::size_t end = Lower(html.substr(at)).find("</" + name);
      at = end == std::string::npos ? html.size() : at + end;
      continue;
    }
    if (IsBlock(name) || IsHeading(name)) {
      const bool closing = tag[0] == '/';
      // The start of a block also ends a heading that was never closed, so the capitals do not run
      // on into the paragraph.
      if (headingFrom && (closing || IsBlock(name))) {
        out.replace(*headingFrom, std::string::npos,
                    engine::TextLayout::UpperCase(std::string_view(out).substr(*headingFrom)));
        headingFrom.reset();
      }
      EndBlock(out);
      if (name == "li" && !closing) out += "- ";
      // Taken after EndBlock, so that it points past the blank line at the heading's first letter.
      if (IsHeading(name) && !closing) headingFrom = out.size();
    }
  }
  EndBlock(out);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace game
