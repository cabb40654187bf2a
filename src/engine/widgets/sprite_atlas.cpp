/*
 * Packs a folder of PNG pictures into one RGBA image and remembers where each one lies. Load
 * decodes the files, reads the optional borders, tries row widths until it has the smallest image,
 * copies the pictures in and sorts the sprites by name, which Find's binary search relies on. Get
 * puts a cache by name in front of Load and keeps failures as well, so a name is loaded from disk
 * once a run. Errors travel up as text through `error`, and Get logs them.
 */
#include "engine/widgets/sprite_atlas.h"

#include <stb_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/content/content_parser.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"

namespace engine {
namespace {

// Pixels between sprites, filled by repeating each sprite's edge, so that smooth sampling at an
// edge does not pick up the neighbour.
constexpr int kPadding = 2;
// The longest side the image may have, either way; pictures that need more make the load fail.
constexpr int kLargestSide = 8192;
// Rows of the image are a whole number of these pixels wide.
constexpr int kWidthStep = 16;

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Asking for four channels makes the data width x height x 4 bytes whatever the file holds. The
// sprite's name is the file name without its extension.
std::optional<Picture> ReadPng(const std::filesystem::path& file, std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!data) {
    error = file.string() + ": not a readable PNG (" + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  Picture picture{
      file.stem().string(), width, height,
      std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(data);
  return picture;
}

// Shelf packing, tallest first, into rows `width` pixels wide; the height the shelves take, or
// none when a picture is wider than a row.
std::optional<int> Pack(const std::vector<Picture>& pictures, const std::vector<int>& order,
                        int width, std::vector<glm::ivec2>& at) {
  // Positions are stored by picture, not by place in `order`, so Load can walk both lists with one
  // index.
  at.assign(pictures.size(), glm::ivec2(0));
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (int index : order) {
    const int w = pictures[index].width + 2 * kPadding;
    const int h = pictures[index].height + 2 * kPadding;
    if (w > width) return std::nullopt;
    // With rows of 32, pictures of 12x12, 12x8 and 12x4 take 16 pixels of width each. The first
    // two land at (2, 2) and (18, 2) and fill the row; the third opens a shelf at y = 16, lands at
    // (2, 18) and makes the height 24.
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    // The position is that of the picture itself, inside its padding.
    at[index] = {x + kPadding, y + kPadding};
    x += w;
    shelf = std::max(shelf, h);
  }
  return y + shelf;
}

// The image's size: of every row width from the widest picture's up, in steps of kWidthStep, the
// one whose shelves give the smallest image (the squarer of two alike), with the height they
// take. A picture does not need sides that are powers of two, so none is padded out to one: a
// 2048-pixel chart would otherwise sit in a 4096-pixel square, a quarter of it used.
std::optional<glm::ivec2> PackSnugly(const std::vector<Picture>& pictures,
                                     const std::vector<int>& order, std::vector<glm::ivec2>& at) {
  int widest = 0;
  int tallest = 0;
  for (const Picture& picture : pictures) {
    widest = std::max(widest, picture.width + 2 * kPadding);
    tallest = std::max(tallest, picture.height + 2 * kPadding);
  }
  // Rounded up to a whole step: a widest picture of 36 pixels with padding starts the search at
  // 48. Starting there means Pack does not meet a picture wider than the row. If this is already
  // past kLargestSide, the loop does not run and the result is none.
  const int first = std::max(kWidthStep, (widest + kWidthStep - 1) / kWidthStep * kWidthStep);
  std::optional<glm::ivec2> best;
  std::vector<glm::ivec2> tried;
  for (int width = first; width <= kLargestSide; width += kWidthStep) {
    const std::optional<int> height = Pack(pictures, order, width, tried);
    if (!height || *height > kLargestSide) continue;
    const glm::ivec2 size(width, std::max(*height, 1));
    const std::int64_t area = static_cast<std::int64_t>(size.x) * size.y;
    const std::int64_t bestArea = best ? static_cast<std::int64_t>(best->x) * best->y : 0;
    // Of 32x96 and 48x64, both 3072 pixels, the second wins, its sides being 16 apart and not 64.
    // On a full tie the narrower one, tried first, stays.
    if (!best || area < bestArea ||
        (area == bestArea && std::abs(size.x - size.y) < std::abs(best->x - best->y))) {
      best = size;
      // The positions belong to this width, so they are kept together with the size; the next try
      // overwrites `tried`.
      at = tried;
    }
    // Once everything lies on one shelf, wider rows only add empty room.
    if (*height == tallest) break;
  }
  return best;
}

// Runs over the picture and its padding, and clamping the source repeats the edge: in a picture 10
// wide, x = -2 reads column 0 and x = 11 reads column 9. `at` must leave kPadding free on each
// side, as Pack's positions do.
void Blit(const Picture& picture, glm::ivec2 at, UiImage& image) {
  std::vector<std::uint8_t>& out = image.pixels();
  const int rowPixels = image.width();
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    const int sy = std::clamp(y, 0, picture.height - 1);
    for (int x = -kPadding; x < picture.width + kPadding; ++x) {
      const int sx = std::clamp(x, 0, picture.width - 1);
      const std::size_t from = (static_cast<std::size_t>(sy) * picture.width + sx) * 4;
      const std::size_t to = (static_cast<std::size_t>(at.y + y) * rowPixels + (at.x + x)) * 4;
      std::copy_n(picture.rgba.begin() + from, 4, out.begin() + to);
    }
  }
}

// A folder without the file, or a file without a `sprites` map, simply gives no borders, but a
// file that does not parse or a malformed border fails the whole atlas. Names that match no
// picture are ignored, as Load looks borders up by picture.
bool ReadBorders(const std::filesystem::path& file,
                 std::unordered_map<std::string, glm::ivec4>& out, std::string& error) {
  std::ifstream in(file);
  if (!in) return true;  // no description: no borders
  std::stringstream text;
  text << in.rdbuf();
  std::optional<ContentNode> root = ContentParser::Parse(text.str(), file.string(), error);
  if (!root) return false;
  const ContentNode* sprites = root->Find("sprites");
  if (!sprites || !sprites->IsMap()) return true;
  for (const auto& [name, entry] : sprites->entries) {
    const ContentNode* border = entry.Find("border");
    if (!border) continue;
    if (!border->IsList() || border->items.size() != 4) {
      error = border->Where() + ": a border is [left, bottom, right, top]";
      return false;
    }
    glm::ivec4 value{0};
    for (int i = 0; i < 4; ++i) {
      const std::string& text = border->items[i].scalar;
      const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value[i]);
      // The number must use up the whole text, so '4px' is refused, as is a negative one.
      if (problem != std::errc() || end != text.data() + text.size() || value[i] < 0) {
        error = border->items[i].Where() + ": a border is in whole pixels, not '" + text + "'";
        return false;
      }
    }
    out[name] = value;
  }
  return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& folder,
                                               std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code failed;
  // The extension is compared as written, so a file ending in `.PNG` is passed over.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  if (failed || files.empty()) {
    error = folder.string() + ": no sprites there";
    return nullptr;
  }
  // A directory lists its files in no set order. Sorting them, and keeping that order among equal
  // heights below, gives the same image for the same files each time.
  std::sort(files.begin(), files.end());
  std::vector<Picture> pictures;
  for (const auto& file : files) {
    std::optional<Picture> picture = ReadPng(file, error);
    if (!picture) return nullptr;
    pictures.push_back(std::move(*picture));
  }
  std::unordered_map<std::string, glm::ivec4> borders;
  if (!ReadBorders(folder / "sprites.yaml", borders, error)) return nullptr;

  std::vector<int> order(pictures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Tallest first puts pictures of like height on one shelf, which wastes less room beneath the
  // short ones.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return pictures[a].height > pictures[b].height; });
  std::vector<glm::ivec2> at;
  const std::optional<glm::ivec2> size = PackSnugly(pictures, order, at);
  if (!size) {
    error = folder.string() + ": the sprites do not fit one image";
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->image_ = std::make_shared<UiImage>(size->x, size->y, UiImage::Format::Rgba8);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Blit(pictures[i], at[i], *atlas->image_);
    const auto border = borders.find(pictures[i].name);
    atlas->sprites_.push_back(AtlasSprite{
        pictures[i].name,
        Rect{static_cast<float>(at[i].x), static_cast<float>(at[i].y),
             static_cast<float>(pictures[i].width), static_cast<float>(pictures[i].height)},
        border == borders.end() ? glm::ivec4(0) : border->second});
  }
  // The order of the files is not that of the names: `a-b.png` sorts before `a.png`, but `a`
  // before `a-b`. Find needs the latter.
  std::sort(atlas->sprites_.begin(), atlas->sprites_.end(),
            [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
  atlas->image_->Touch();
  return atlas;
}

namespace {

// Holds a null entry for an atlas that failed to load, which callers have to expect.
std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>>& Loaded() {
  static std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> loaded;
  return loaded;
}
std::uint64_t loadCount = 0;

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Get(std::string_view name) {
  auto& loaded = Loaded();
  const std::string key(name);
  // A null found here is returned as it is, so a broken atlas is logged once and not read again on
  // each use.
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::string error;
  std::shared_ptr<SpriteAtlas> atlas = Load(ContentFolder() / "sprites" / key, error);
  if (!atlas) log::Error("sprite atlas '{}': {}", key, error);
  // Shared by every sprite of the atlas for the rest of the run: its texture stays.
  if (atlas) atlas->image_->resident = true;
  loaded[key] = atlas;
  // Failed loads count too, though loaded() leaves them out; a changed count need not mean a new
  // atlas.
  ++loadCount;
  return atlas;
}

std::vector<std::shared_ptr<SpriteAtlas>> SpriteAtlas::loaded() {
  std::vector<std::shared_ptr<SpriteAtlas>> out;
  for (const auto& [name, atlas] : Loaded())
    if (atlas) out.push_back(atlas);
  return out;
}

std::uint64_t SpriteAtlas::loads() { return loadCount; }

// The pointer leads into the atlas's own list, so it lasts no longer than the atlas. Null when
// there is no such sprite.
const AtlasSprite* SpriteAtlas::Find(std::string_view sprite) const {
  auto it = std::lower_bound(sprites_.begin(), sprites_.end(), sprite,
                             [](const AtlasSprite& s, std::string_view n) { return s.name < n; });
  return it != sprites_.end() && it->name == sprite ? &*it : nullptr;
}

}  // namespace engine
