#include "engine/widgets/sprite_atlas.h"

#include <stb_image.h>

#include <algorithm>
#include <charconv>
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
constexpr int kSmallestSide = 256;
constexpr int kLargestSide = 8192;

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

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

// Shelf packing, tallest first; false when the pictures do not fit `width` by `height`.
bool Pack(const std::vector<Picture>& pictures, const std::vector<int>& order, int width,
          int height, std::vector<glm::ivec2>& at) {
  at.assign(pictures.size(), glm::ivec2(0));
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (int index : order) {
    const int w = pictures[index].width + 2 * kPadding;
    const int h = pictures[index].height + 2 * kPadding;
    if (w > width) return false;
    if (x + w > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > height) return false;
    at[index] = {x + kPadding, y + kPadding};
    x += w;
    shelf = std::max(shelf, h);
  }
  return true;
}

void Blit(const Picture& picture, glm::ivec2 at, UiImage& image) {
  std::vector<std::uint8_t>& out = image.pixels();
  const int stride = image.width();
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    const int sy = std::clamp(y, 0, picture.height - 1);
    for (int x = -kPadding; x < picture.width + kPadding; ++x) {
      const int sx = std::clamp(x, 0, picture.width - 1);
      const std::size_t from = (static_cast<std::size_t>(sy) * picture.width + sx) * 4;
      const std::size_t to = (static_cast<std::size_t>(at.y + y) * stride + (at.x + x)) * 4;
      std::copy_n(picture.rgba.begin() + from, 4, out.begin() + to);
    }
  }
}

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
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  if (failed || files.empty()) {
    error = folder.string() + ": no sprites there";
    return nullptr;
  }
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
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return pictures[a].height > pictures[b].height; });
  // The smallest image that holds them, its sides powers of two and the squarer shape first: a
  // square one of twice the size would be half empty, in memory and in each upload.
  std::vector<glm::ivec2> shapes;
  for (int width = kSmallestSide; width <= kLargestSide; width *= 2)
    for (int height = kSmallestSide; height <= kLargestSide; height *= 2)
      shapes.emplace_back(width, height);
  std::stable_sort(shapes.begin(), shapes.end(), [](glm::ivec2 a, glm::ivec2 b) {
    const std::int64_t areaA = static_cast<std::int64_t>(a.x) * a.y;
    const std::int64_t areaB = static_cast<std::int64_t>(b.x) * b.y;
    if (areaA != areaB) return areaA < areaB;
    return std::abs(a.x - a.y) < std::abs(b.x - b.y);
  });
  std::vector<glm::ivec2> at;
  const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](glm::ivec2 size) {
    return Pack(pictures, order, size.x, size.y, at);
  });
  if (shape == shapes.end()) {
    error = folder.string() + ": the sprites do not fit one image";
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->image_ = std::make_shared<UiImage>(shape->x, shape->y, UiImage::Format::Rgba8);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Blit(pictures[i], at[i], *atlas->image_);
    const auto border = borders.find(pictures[i].name);
    atlas->sprites_.push_back(AtlasSprite{
        pictures[i].name,
        Rect{static_cast<float>(at[i].x), static_cast<float>(at[i].y),
             static_cast<float>(pictures[i].width), static_cast<float>(pictures[i].height)},
        border == borders.end() ? glm::ivec4(0) : border->second});
  }
  std::sort(atlas->sprites_.begin(), atlas->sprites_.end(),
            [](const AtlasSprite& a, const AtlasSprite& b) { return a.name < b.name; });
  atlas->image_->Touch();
  return atlas;
}

namespace {

std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>>& Loaded() {
  static std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> loaded;
  return loaded;
}
std::uint64_t loadCount = 0;

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Get(std::string_view name) {
  auto& loaded = Loaded();
  const std::string key(name);
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::string error;
  std::shared_ptr<SpriteAtlas> atlas = Load(ContentFolder() / "sprites" / key, error);
  if (!atlas) log::Error("sprite atlas '{}': {}", key, error);
  // Shared by every sprite of the atlas for the rest of the run: its texture stays.
  if (atlas) atlas->image_->resident = true;
  loaded[key] = atlas;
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

const AtlasSprite* SpriteAtlas::Find(std::string_view sprite) const {
  auto it = std::lower_bound(sprites_.begin(), sprites_.end(), sprite,
                             [](const AtlasSprite& s, std::string_view n) { return s.name < n; });
  return it != sprites_.end() && it->name == sprite ? &*it : nullptr;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const AtlasSprite& sprite : sprites_) out.push_back(sprite.name);
  return out;
}

}  // namespace engine
