// The renderer draws into the platform's window as the game does: its context, its size, its
// function loader.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

TEST(RenderWindow, DrawsIntoTheWindowsContext) {
  std::string error;
  WindowOptions options;
  options.size = {200, 150};
  std::unique_ptr<Window> window = Window::Open(options, error);
  if (!window) GTEST_SKIP() << error;
  Renderer renderer(Renderer::Options{GameContentFolder() / "shaders", 0, [](const char* name) {
                                        return Window::GetProcAddress(name);
                                      }});
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  ASSERT_FALSE(renderer.headless());

  World world;
  world.CreateScene("Window");
  SceneObject& rig = world.CreateObject("Camera");
  Camera& camera = rig.AddComponent<Camera>();
  camera.clear = ClearMode::Color;
  camera.background = Color::black;
  auto red = std::make_shared<Material>("Unlit");
  red->SetColor("_Color", Color::red);
  SceneObject& cube = world.CreateObject("Cube");
  cube.SetPosition({0, 0, 4});
  cube.AddComponent<ModelRenderer>().SetMesh(Mesh::Cube(), red);
  world.Tick();

  renderer.Draw(world, 1, window->drawableSize());
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size;
  ASSERT_TRUE(renderer.ReadPixels(pixels, size));
  EXPECT_EQ(size, window->drawableSize());
  const std::size_t middle = (static_cast<std::size_t>(size.y / 2) * size.x + size.x / 2) * 4;
  EXPECT_GT(pixels[middle], 200);
  window->SwapBuffers();
  // Kept open to the end: closing it unloads the driver, whose lasting allocations (made while
  // shaders compiled) would then read as leaks of this test.
  static Window* const kept = window.release();
  (void)kept;
}

}  // namespace
}  // namespace engine
