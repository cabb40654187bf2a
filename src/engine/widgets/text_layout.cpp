/*
 * Lays out UTF-8 text as lines of placed glyphs. Run decodes the text, marks which characters
 * belong together, wraps with Fits, at smaller and smaller sizes if the content is to shrink, and
 * then lets Place set the glyphs. Fits leaves its breaks, line widths, line height and ascender in
 * members that Place reads, so the last Fits before Place must be for the same size. Sizes and
 * advances come from FontLibrary in units of the font size and are scaled here.
 */
#include "engine/widgets/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// U+3000 is the full-width space of Chinese and Japanese. A no-break space is not in the list, so
// no line breaks at it.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace

void TextLayout::Decode(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t at = 0;
  const auto size = static_cast<utf8proc_ssize_t>(text.size());
  while (at < size) {
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(bytes + at, size - at, &code);
    // A byte that does not decode becomes one mark, and reading goes on at the next byte: 41 FF 42
    // gives A, U+FFFD, B. Stepping on by one also keeps the loop from standing still.
    if (used <= 0) {
      out.push_back(kReplacement);
      ++at;
      continue;
    }
    out.push_back(static_cast<char32_t>(code));
    at += used;
  }
}

// Four bytes are the most a character takes in UTF-8. For a value that is no character the length
// is 0 and nothing is added.
void TextLayout::Encode(char32_t character, std::string& out) {
  utf8proc_uint8_t bytes[4];
  const utf8proc_ssize_t length =
      utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
  out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

// Maps character by character, so their number stays the same even where the bytes differ. Invalid
// bytes come out as U+FFFD.
std::string TextLayout::UpperCase(std::string_view text) {
  std::vector<char32_t> characters;
  Decode(text, characters);
  std::string out;
  out.reserve(text.size());
  for (char32_t c : characters)
    Encode(static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))), out);
  return out;
}

// Hangul syllables, U+AC00 to U+D7A3, lie outside these ranges, so Korean words break at their
// spaces.
bool TextLayout::BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool TextLayout::NeverStartsALine(char32_t c) {
  // Closing marks and small kana stay with what they close or follow: a line that opens with
  // one reads as a slip. Latin punctuation needs no entry, as no break is made before it.
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！ー～々ゝゞヽヾ〉》」』】〕〗〙〟）］｝"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Wraps the characters at `size` into breaks_ and measures each line.
bool TextLayout::Fits(const TextLayoutRequest& request, int size) {
  FontLibrary& fonts = FontLibrary::Get();
  const float s = static_cast<float>(size);
  const bool wrap = request.wrap && request.overflow != TextOverflow::ResizeFreely;
  const float limit = request.box.x;
  breaks_.clear();
  lineWidths_.clear();
  float width = 0;           // of the line so far
  float trimmedAtBreak = 0;  // the same without the spaces before the break
  float spaceRunStart = 0;
  std::size_t lastBreak = 0;
  std::size_t lineStart = 0;
  // Points into the library's glyph cache, whose entries do not move when others are added.
  const FontLibrary::Glyph* previous = nullptr;
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    const char32_t c = characters_[i];
    // A line feed ends a line but is not put in breaks_, as Place meets it in the text itself. A
    // lastBreak of 0 means that the new line has no break yet.
    if (c == '\n') {
      lineWidths_.push_back(width);
      width = 0;
      lastBreak = 0;
      lineStart = i + 1;
      previous = nullptr;
      continue;
    }
    const FontLibrary::Glyph& glyph = fonts.Find(request.style, c);
    const float kern = previous ? fonts.Kerning(*previous, glyph) * s : 0.0f;
    const float advance = glyph.advance * s + request.spacingX;
    // Chinese and Japanese may break before any character but a closing one, so also right
    // before this one; after a space the break is there already, and the line's width leaves
    // the space out.
    if (BreaksAnywhere(c) && !NeverStartsALine(c) && i > lineStart && !continuesCluster_[i] &&
        lastBreak != i) {
      lastBreak = i;
      trimmedAtBreak = width;
    }
    // A space never starts a wrap, so spaces may run past the limit. The first character of a line
    // always stays, which keeps a box narrower than one glyph from breaking forever.
    if (wrap && !IsSpace(c) && i > lineStart && width + kern + advance > limit) {
      // Break at the last space or CJK boundary of this line, else right here, though never
      // inside what reads as one character (a base and its marks, a syllable of jamo).
      const bool atSpaceOrCjk = lastBreak > lineStart;
      std::size_t at = atSpaceOrCjk ? lastBreak : i;
      while (at > lineStart && continuesCluster_[at]) --at;
      if (at > lineStart) {
        const bool trimmed = atSpaceOrCjk && at == lastBreak;
        breaks_.push_back(at);
        // With 10 per character and a limit of 40, 'aa bb' reaches 50 at the last b. It breaks at
        // index 3 with the width 20 noted before the space, and the new line starts from the 10 of
        // its first b. If the break moved back, that noted width no longer fits and the line is
        // measured.
        lineWidths_.push_back(trimmed ? trimmedAtBreak : Measure(request, size, lineStart, at));
        lineStart = at;
        lastBreak = 0;
        // Measure again from the break up to this character.
        width = Measure(request, size, at, i);
        previous = i > at ? &fonts.Find(request.style, characters_[i - 1]) : nullptr;
      }
    }
    // Taken anew, since a break just made may have changed or removed the glyph before this one.
    const float kernNow = previous ? fonts.Kerning(*previous, glyph) * s : 0.0f;
    if (IsSpace(c)) {
      // Several spaces in a row count as one run, so a break after them leaves all of them out of
      // the width.
      if (i == lineStart || !IsSpace(characters_[i - 1])) spaceRunStart = width;
      width += kernNow + advance;
      lastBreak = i + 1;
      trimmedAtBreak = spaceRunStart;
    } else {
      width += kernNow + advance;
    }
    previous = &glyph;
  }
  // Even empty text has one line, of width 0, so the maximum below exists.
  lineWidths_.push_back(width);
  const FontLibrary::LineMetrics metrics = fonts.Metrics(request.style);
  lineHeight_ = metrics.height * s + request.spacingY;
  ascender_ = metrics.ascender * s;
  // spacingY lies between lines, not after the last: three lines of 24, 4 of it spacing, are 68
  // high.
  const float height = lineHeight_ * static_cast<float>(lineWidths_.size()) - request.spacingY;
  const bool fitsLines =
      request.maxLines <= 0 || static_cast<int>(lineWidths_.size()) <= request.maxLines;
  const bool fitsHeight =
      request.overflow != TextOverflow::ShrinkContent || height <= request.box.y + 0.01f;
  const float widest = *std::max_element(lineWidths_.begin(), lineWidths_.end());
  const bool fitsWidth = request.overflow != TextOverflow::ShrinkContent || widest <= limit + 0.01f;
  return fitsLines && fitsHeight && fitsWidth;
}

void TextLayout::Place(const TextLayoutRequest& request, int size) {
  FontLibrary& fonts = FontLibrary::Get();
  const float s = static_cast<float>(size);
  processed_.clear();
  glyphs_.clear();
  std::size_t nextBreak = 0;
  int line = 0;
  float x = 0;
  const FontLibrary::Glyph* previous = nullptr;
  // y runs up from the top of the text: with an ascender of 18 and lines of 24, the baselines lie
  // at -18, -42 and so on.
  auto baseline = [&](int l) { return -ascender_ - lineHeight_ * static_cast<float>(l); };
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    const char32_t c = characters_[i];
    // breaks_ is in ascending order, so one cursor is enough. The character at the break opens the
    // new line, without kerning to the one before.
    if (nextBreak < breaks_.size() && breaks_[nextBreak] == i) {
      processed_ += '\n';
      ++nextBreak;
      ++line;
      x = 0;
      previous = nullptr;
    }
    if (c == '\n') {
      processed_ += '\n';
      ++line;
      x = 0;
      previous = nullptr;
      continue;
    }
    Encode(c, processed_);
    const FontLibrary::Glyph& glyph = fonts.Find(request.style, c);
    if (previous) x += fonts.Kerning(*previous, glyph) * s;
    glyphs_.push_back(PlacedGlyph{glyph, {x, baseline(line)}, line});
    x += glyph.advance * s + request.spacingX;
    previous = &glyph;
  }
  const float widest =
      lineWidths_.empty() ? 0 : *std::max_element(lineWidths_.begin(), lineWidths_.end());
  printed_ = {widest, lineHeight_ * static_cast<float>(lineWidths_.size()) - request.spacingY};
}

// Must add up widths just as Fits does, as Fits goes on from this sum in the middle of a line.
float TextLayout::Measure(const TextLayoutRequest& request, int size, std::size_t from,
                          std::size_t to) const {
  FontLibrary& fonts = FontLibrary::Get();
  const float s = static_cast<float>(size);
  float width = 0;
  const FontLibrary::Glyph* previous = nullptr;
  for (std::size_t j = from; j < to; ++j) {
    const FontLibrary::Glyph& g = fonts.Find(request.style, characters_[j]);
    width += (previous ? fonts.Kerning(*previous, g) * s : 0.0f) + g.advance * s + request.spacingX;
    previous = &g;
  }
  return width;
}

// True for a character that may not be parted from the one before: e, U+0301, x gives false, true,
// false. `state` carries over because some rules, such as the pairing of flag letters, look back
// further than one character.
void TextLayout::FindClusters() {
  continuesCluster_.assign(characters_.size(), false);
  utf8proc_int32_t state = 0;
  for (std::size_t i = 1; i < characters_.size(); ++i)
    continuesCluster_[i] =
        !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters_[i - 1]),
                                          static_cast<utf8proc_int32_t>(characters_[i]), &state);
}

void TextLayout::Run(std::string_view text, const TextLayoutRequest& request) {
  Decode(text, characters_);
  FindClusters();
  int size = std::max(request.fontSize, 1);
  // Tries each size downwards, wrapping the text anew, and stops at 1 whether it fits or not.
  if (request.overflow == TextOverflow::ShrinkContent) {
    while (size > 1 && !Fits(request, size)) --size;
  }
  // Needed even after the loop, which ends at size 1 without having wrapped at it.
  Fits(request, size);
  finalSize_ = size;
  Place(request, size);
}

}  // namespace engine
