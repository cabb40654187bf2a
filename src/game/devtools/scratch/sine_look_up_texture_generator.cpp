/*
 * Fills a one-row texture and registers an overlay pass that draws it for as long as the component
 * is enabled. The pass id ties the two halves together: OnEnable stores it and OnDisable hands it
 * back.
 */
#include "game/devtools/scratch/sine_look_up_texture_generator.h"

#include <vector>

#include "engine/devgui/dev_gui.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"

namespace game {
namespace {
constexpr int kWidth = 512;
}  // namespace

void SineLookUpTextureGenerator::Describe(engine::Type<SineLookUpTextureGenerator>&) {}
REGISTER_COMPONENT(SineLookUpTextureGenerator, engine::Component);

void SineLookUpTextureGenerator::OnEnable() {
  texture = std::make_shared<engine::Texture>(kWidth, 1);
  std::vector<std::uint8_t> pixels;
  // Four bytes a pixel, so 512 pixels make 2048 bytes.
  for (int i = 0; i < kWidth; ++i) pixels.insert(pixels.end(), {0, 128, 128, 255});
  texture->SetPixels(pixels);
  // The pass captures this and reads texture at each draw, so it must not outlive the component.
  pass_ = engine::DevGui::Get().AddPass(this, [this] {
    engine::DevGui::Get().Image(texture, engine::Rect{100, 100, kWidth, kWidth});
  });
}

void SineLookUpTextureGenerator::OnDisable() {
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

}  // namespace game
