/*
 * Builds a full set of pixel bytes in one colour and hands it to the texture in a single call.
 */
#include "game/core/extensions/texture_2d_extensions.h"

#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace game {

namespace {
// Clamps first so the result fits a byte, then rounds: 0.5 becomes 127.5 and so 128.
std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void Texture2DExtensions::SetColor(engine::Texture& texture, const engine::Color& colour) {
  const std::size_t pixels =
      static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels * static_cast<std::size_t>(texture.bytesPerPixel()));
  for (std::size_t i = 0; i < pixels; ++i) {
    if (texture.bytesPerPixel() == 1) {
      bytes.push_back(Byte(colour.a));
      continue;
    }
    // Any size other than one byte per pixel is written as four bytes: red, green, blue, alpha.
    bytes.insert(bytes.end(), {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)});
  }
  texture.SetPixels(bytes);
}

}  // namespace game
