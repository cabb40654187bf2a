// Draws small scenes off screen and looks at what matters in the pixels.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/headless_gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/rotor_wash.h"
#include "engine/render/sea_surface.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/world.h"
#include "engine/testing/game_content.h"

namespace engine {
namespace {

const std::filesystem::path kShaders = GameContentFolder() / "shaders";
// A 4:3 picture whose centre is pixel (80, 60). The UI rectangles and sample points below are
// worked out for this size, so a change here means going through them again.
constexpr glm::ivec2 kSize{160, 120};

// Channels are widened to int, 0 to 255, so that sums such as r + g + b hold and a failed check
// prints numbers instead of characters.
struct Pixel {
  int r, g, b, a;
};

// Gives each test a GL context, a world with one camera at the origin looking along +z, and a
// renderer. A test adds objects, calls Draw, then samples the read-back picture with At. The
// background is black and fog is off, so an unlit colour arrives unmixed.
class PictureTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    gl_ = HeadlessGl::Create(kSize, error);
    // Skipping in SetUp also keeps the test body from running, so a machine without a context
    // reports skipped tests, not failures.
    if (!gl_) GTEST_SKIP() << "no GLES 3 context: " << error;
    renderer_ = std::make_unique<Renderer>(Renderer::Options{kShaders});
    ASSERT_TRUE(renderer_->Initialize(error)) << error;
    // A headless renderer would initialize without error and draw nothing, and the checks that
    // expect darkness would then pass for the wrong reason.
    ASSERT_FALSE(renderer_->headless());
    rig_.SetTag("MainCamera");
    camera_.clear = ClearMode::Color;
    camera_.background = Color::black;
    settings().fog.enabled = false;
  }

  RenderSettings& settings() { return scene_.Settings<RenderSettings>(); }

  // Adds a cube of side 1 centred on the given point. Every call makes a new material, so
  // recolouring one cube leaves the others alone. Unlit is the default because it shows the plain
  // colour whatever the lights do.
  ModelRenderer& Cube(const char* name, glm::vec3 at, Color color, const char* shader = "Unlit") {
    SceneObject& object = world_.CreateObject(name);
    object.SetPosition(at);
    auto material = std::make_shared<Material>(shader, name);
    material->SetColor("_Color", color);
    ModelRenderer& renderer = object.AddComponent<ModelRenderer>();
    renderer.SetMesh(Mesh::Cube(), material);
    return renderer;
  }

  // Runs one tick, draws with blend 1, which is the newest pose, and reads the screen into
  // pixels_. A test that needs another blend, or a picture without a further tick, calls the
  // renderer itself. A failed read ends only this helper, not the test that called it.
  void Draw() {
    world_.Tick();
    renderer_->Draw(world_, 1.0f, kSize);
    ASSERT_TRUE(renderer_->ReadPixels(pixels_, size_));
  }

  Pixel At(float x, float y) const {  // 0..1 from the top left
    const int px = std::clamp(static_cast<int>(x * size_.x), 0, size_.x - 1);
    const int py = std::clamp(static_cast<int>(y * size_.y), 0, size_.y - 1);
    // Four bytes a pixel, rows from the top: At(0.5, 0.5) is pixel (80, 60), at byte (60 * 160 +
    // 80) * 4 = 38720. The clamp above keeps x or y of 1 on the last column or row.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(py) * size_.x + px) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  // Declared first so that it is destroyed last: members go in reverse order, and the renderer and
  // the world's contents have to be gone before the context they were drawn with.
  std::unique_ptr<HeadlessGl> gl_;
  World world_;
  Scene& scene_ = world_.CreateScene("Picture");
  SceneObject& rig_ = world_.CreateObject("Camera");
  Camera& camera_ = rig_.AddComponent<Camera>();
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::uint8_t> pixels_;
  glm::ivec2 size_{0};
};

TEST_F(PictureTest, ARedCubeInFrontOfTheCameraShowsRedInTheMiddle) {
  Cube("Red", {0, 0, 5}, Color::red, "Lit");
  for (bool orthographic : {false, true}) {
    camera_.orthographic = orthographic;
    camera_.orthographicSize = 2;
    Draw();
    const Pixel middle = At(0.5f, 0.5f);
    // Lighting darkens the face by an amount this test does not fix, so it asks for some red and
    // for red to outweigh the others, not for an exact value.
    EXPECT_GT(middle.r, 60) << orthographic;
    EXPECT_LT(middle.g, middle.r / 3);
    EXPECT_LT(middle.b, middle.r / 3);
    const Pixel corner = At(0.02f, 0.02f);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << orthographic;
  }
}

TEST_F(PictureTest, ASurfaceWithAnEmptyReflectionSlotIsStillDrawn) {
  ModelRenderer& glass = Cube("Glass", {0, 0, 5}, Color::red, "Lit");
  // Cube made this material for this object alone, so editing the shared one touches nothing else.
  // The slot is set but holds null, which differs from a slot that was never set.
  glass.sharedMaterials().front()->SetTexture("_Cube", nullptr);
  Draw();
  const Pixel middle = At(0.5f, 0.5f);
  EXPECT_GT(middle.r, 60);
  EXPECT_LT(middle.g, middle.r / 3);
}

TEST_F(PictureTest, BeyondItsFarDistanceAModelGivesWayToItsFarModel) {
  ModelRenderer& near = Cube("Near", {0, 0, 5}, Color::red);
  auto green = std::make_shared<Material>("Unlit", "Green");
  green->SetColor("_Color", Color::green);
  near.farModel = Asset<Model>(Model::FromMesh(Mesh::Cube(), green), "far cube");
  // Dividing by the quality's scale cancels it, so the change to the far model falls at 20 units
  // under any quality setting: between the 5 and 25 used here.
  near.farDistance = 20 / Quality::distanceScale();
  Draw();
  EXPECT_GT(At(0.5f, 0.5f).r, 200);
  EXPECT_EQ(renderer_->stats().farModels, 0);

  near.object().SetPosition({0, 0, 25});
  // Five times as far and five times as large, so the object covers about as much of the picture
  // as before and only the distance decides which model is drawn.
  near.object().SetLocalScale(glm::vec3(5));
  Draw();
  const Pixel middle = At(0.5f, 0.5f);
  EXPECT_GT(middle.g, 200);
  EXPECT_LT(middle.r, 30);
  EXPECT_EQ(renderer_->stats().farModels, 1);
}

TEST_F(PictureTest, WhatIsBehindAnOpaqueObjectIsHidden) {
  // The far cube is on the same line of sight, so it would turn the middle red if depth were
  // ignored.
  Cube("Far", {0, 0, 9}, Color::red);
  Cube("Near", {0, 0, 4}, Color::blue);
  Draw();
  const Pixel middle = At(0.5f, 0.5f);
  EXPECT_GT(middle.b, 200);
  EXPECT_LT(middle.r, 30);
}

TEST_F(PictureTest, BackFacesAreNotDrawnSoTheInsideOfACubeIsSeenThrough) {
  // The camera sits at the centre of this box. Scaled to 4, its walls are 2 units away and turn
  // only their back faces to the camera.
  ModelRenderer& box = Cube("Box", {0, 0, 0}, Color::red);
  box.object().SetLocalScale(glm::vec3(4));
  Draw();
  EXPECT_LT(At(0.5f, 0.5f).r, 10);
}

TEST_F(PictureTest, AnOpacityOfAHalfHalvesTheColour) {
  ModelRenderer& cube = Cube("Ghost", {0, 0, 5}, Color::white);
  cube.opacity = 0.5f;
  Draw();
  // White at half opacity over black is 255 * 0.5, or about 128.
  EXPECT_NEAR(At(0.5f, 0.5f).g, 128, 3);
  // The same with the material's own alpha, on a copy of its own.
  cube.opacity = 1;
  cube.materials()[0]->SetFloat("_Alpha", 0.25f);
  Draw();
  // With the opacity back at 1, the material's alpha alone counts: 255 * 0.25 is about 64.
  EXPECT_NEAR(At(0.5f, 0.5f).g, 64, 3);
}

TEST_F(PictureTest, FogTakesTheHorizonColourAtDistance) {
  settings().fog = Fog{true, FogMode::Exponential, Color{0.2f, 0.6f, 0.8f, 1}, 0.01f, 0, 0};
  camera_.farClip = 10000;
  ModelRenderer& far = Cube("Far", {0, 0, 3000}, Color::red, "Lit");
  // The cube reaches 2000 units from its centre, so its front face is 1000 away. At density 0.01
  // the exponent is 10, and exp(-10) leaves practically nothing of the red.
  far.object().SetLocalScale(glm::vec3(4000));
  ModelRenderer& near = Cube("Near", {0, 0, 3}, Color::red);
  near.object().SetLocalScale(glm::vec3(0.2f));
  Draw();
  const Pixel foggy = At(0.3f, 0.5f);
  // The fog colour in bytes: 0.2, 0.6 and 0.8 times 255 are 51, 153 and 204.
  EXPECT_NEAR(foggy.r, 51, 4);
  EXPECT_NEAR(foggy.g, 153, 4);
  EXPECT_NEAR(foggy.b, 204, 4);
  const Pixel clear = At(0.5f, 0.5f);
  // The small cube is about 3 units away, where exp(-0.03) keeps some 97 percent of its own red.
  EXPECT_GT(clear.r, 200);
}

TEST_F(PictureTest, WhatIsBehindTheCameraOrBeyondItsLayerDistanceIsNotDrawn) {
  Cube("Behind", {0, 0, -10}, Color::red);
  ModelRenderer& far = Cube("Far", {0, 0, 500}, Color::red);
  far.object().SetLayer(3);
  camera_.SetCullDistance(3, 200);
  Draw();
  // One is culled for lying behind the camera, the other because 500 is past the 200 set for layer
  // 3. Counting both shows that they were dropped before drawing and not merely hidden.
  EXPECT_EQ(renderer_->stats().culled, 2);
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  EXPECT_LT(At(0.5f, 0.5f).r, 10);
}

TEST_F(PictureTest, ALayerLeftOutOfTheCameraMaskIsNotDrawn) {
  ModelRenderer& cube = Cube("Hidden", {0, 0, 5}, Color::red);
  cube.object().SetLayer(5);
  // Clears bit 5 alone, so every other layer stays visible and the cube's own layer is what hides
  // it.
  camera_.cullingMask = ~(1 << 5);
  Draw();
  EXPECT_LT(At(0.5f, 0.5f).r, 10);
}

// A backdrop camera that shows no layer clears its view and draws nothing else, not even the
// marks on the sea (the shadows of what flies), which belong to no layer.
TEST_F(PictureTest, ACameraThatShowsNoLayerOnlyClears) {
  ModelRenderer& cube = Cube("Flying", {0, 2, 5}, Color::red);
  cube.castShadows = true;
  camera_.cullingMask = 0;
  // Blue instead of the fixture's black, so that the check can tell a cleared view from one that
  // was never touched.
  camera_.background = Color::blue;
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  const Pixel middle = At(0.5f, 0.5f);
  EXPECT_GT(middle.b, 200);
  EXPECT_LT(middle.r, 10);
}

TEST_F(PictureTest, PicturesBlendTicksButNotATeleport) {
  ModelRenderer& cube = Cube("Moving", {-2, 0, 8}, Color::red);
  Draw();
  cube.object().SetPosition({2, 0, 8});
  // The renderer has now seen a pose at x = -2 and the world has ticked with one at x = 2. The
  // lambda below draws without ticking, so repeated calls blend the same two poses.
  world_.Tick();
  auto redAt = [&](float blend, float x) {
    renderer_->Draw(world_, blend, kSize);
    EXPECT_TRUE(renderer_->ReadPixels(pixels_, size_));
    return At(x, 0.5f).r > 200;
  };
  const float left = camera_.WorldToViewportPoint({-2, 0, 8}).x;
  const float right = camera_.WorldToViewportPoint({2, 0, 8}).x;
  EXPECT_TRUE(redAt(0, left));
  EXPECT_FALSE(redAt(0, right));
  EXPECT_TRUE(redAt(1, right));
  // Halfway between -2 and 2 is 0, the middle of the picture. The cube is 1 wide, so there it no
  // longer covers the left spot.
  EXPECT_TRUE(redAt(0.5f, 0.5f));
  EXPECT_FALSE(redAt(0.5f, left));

  cube.object().SetPosition({-2, 0, 8});
  // Marks the move as a jump. Without it, blend 0 would still show the cube at x = 2 and blend 0.5
  // would show it in the middle.
  cube.object().SnapPose();
  world_.Tick();
  EXPECT_TRUE(redAt(0, left));  // drawn where it went, not sliding back
  EXPECT_FALSE(redAt(0.5f, 0.5f));
}

TEST_F(PictureTest, AMeshWithAnIndexPastItsVerticesIsNotDrawn) {
  auto broken = Mesh::Cube();
  broken->indices[4] = 100000;
  // The indices are edited directly, so the mesh has to be told; the same call after the repair
  // lets it be drawn again.
  broken->MarkChanged();
  EXPECT_FALSE(broken->valid());
  ModelRenderer& cube = Cube("Broken", {0, 0, 5}, Color::red);
  cube.SetMesh(broken, cube.sharedMaterials()[0]);
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  // Zero is within range, which is all that validity asks here. It need not be the index that
  // stood there, so one triangle may be out of shape while the middle still shows red.
  broken->indices[4] = 0;
  broken->MarkChanged();
  Draw();
  EXPECT_GT(At(0.5f, 0.5f).r, 200);
}

TEST_F(PictureTest, ADecalLiesOnTheSurfaceUnderIt) {
  ModelRenderer& deck = Cube("Deck", {0, -1, 10}, Color::blue);
  // Two units high and centred at y = -1, the deck has its top at y = 0, where the mark is placed.
  deck.object().SetLocalScale({20, 2, 20});
  rig_.SetPosition({0, 8, 0});
  // From 8 units up, looking 40 degrees down, the view axis meets the deck near z = 9.5, so the
  // mark at z = 10 is close to the middle.
  rig_.SetEulerAngles({40, 0, 0});
  auto white = std::make_shared<Texture>(1, 1);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  ASSERT_TRUE(white->SetPixels({pixel, 4}));
  SceneObject& mark = world_.CreateObject("Mark");
  mark.SetPosition({0, 0, 10});
  Decal& decal = mark.AddComponent<Decal>();
  decal.texture = Asset<Texture>(white, "white");
  decal.color = Color::red;
  decal.size = {3, 3};
  Draw();
  const glm::vec3 at = camera_.WorldToViewportPoint({0, 0, 10});
  // Viewport y grows upwards while At counts from the top, hence 1 - y.
  const Pixel middle = At(at.x, 1 - at.y);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.b, 60);
  // The decal is 3 wide and reaches x = 1.5, so x = 6 is bare deck.
  const glm::vec3 beside = camera_.WorldToViewportPoint({6, 0, 10});
  EXPECT_GT(At(beside.x, 1 - beside.y).b, 200);
}

TEST_F(PictureTest, RepeatedMeshesOfOneMaterialDrawInOneCall) {
  // One mesh and one material are shared by all the crates. The Cube helper would not do, as it
  // makes new ones on each call.
  auto mesh = Mesh::Cube();
  auto material = std::make_shared<Material>("Lit", "Crate");
  for (int i = 0; i < 20; ++i) {
    SceneObject& crate = world_.CreateObject("Crate");
    const int row = i / 5;
    // Five columns and four rows, all in view, since a culled crate would lower the triangle
    // count. Crate 7 is column 2, row 1, and stands at x = 0, y = -1.
    crate.SetPosition({(i % 5) * 2.0f - 4.0f, row * 2.0f - 3.0f, 15});
    crate.AddComponent<ModelRenderer>().SetMesh(mesh, material);
  }
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  // A cube has 12 triangles, so the single call has to carry 240.
  EXPECT_EQ(renderer_->stats().triangles, 20 * 12);
}

TEST_F(PictureTest, WithNoCameraOnThePanelColourShowsUnderTheUi) {
  camera_.SetEnabled(false);
  renderer_->ui().Add({.rect = Rect{0, 0, 40, 30}, .color = Color::red});
  Draw();
  const Pixel panel = At(0.9f, 0.9f);
  EXPECT_EQ(panel.r, 0);
  EXPECT_EQ(panel.g, 15);
  EXPECT_EQ(panel.b, 33);
  // Pixel (8, 6), well inside the 40 by 30 quad; the panel sample above is pixel (144, 108), far
  // outside it.
  const Pixel quad = At(0.05f, 0.05f);  // the UI's origin is the top left
  EXPECT_EQ(quad.r, 255);
  EXPECT_EQ(renderer_->ui().size(), 0u);
}

TEST_F(PictureTest, UiQuadsAreClippedAndDrawnInOrderOverTheWorld) {
  Cube("Red", {0, 0, 3}, Color::red);
  auto glyphs = std::make_shared<Texture>(2, 2, TextureFormat::R8);
  const std::uint8_t coverage[4] = {255, 255, 255, 255};
  ASSERT_TRUE(glyphs->SetPixels({coverage, 4}));
  UiBatch& ui = renderer_->ui();
  // Both quads cover x from 60 to 100, and the glyph's clip ends at 80. So x = 70 shows the glyph,
  // which was added later, and x = 90 shows the blue quad under it.
  ui.Add({.rect = Rect{60, 40, 40, 40}, .color = Color::blue});
  UiBatch::Quad glyph;
  glyph.rect = Rect{60, 40, 40, 40};
  glyph.texture = glyphs;
  glyph.color = Color::green;
  glyph.clip = Rect{60, 40, 20, 40};  // the left half only
  ui.Add(glyph);
  Draw();
  EXPECT_GT(At(70 / 160.0f, 0.5f).g, 200);
  EXPECT_GT(At(90 / 160.0f, 0.5f).b, 200);
}

TEST_F(PictureTest, ATextureThatKeepsNoPixelsLetsThemGoOnceDrawnAndTakesANewPictureWhole) {
  auto picture = std::make_shared<Texture>(2, 2);
  picture->keepPixels = false;
  // Fills the 2 by 2 picture with one opaque colour and passes on whether SetPixels took it.
  auto fill = [&](std::uint8_t r, std::uint8_t g) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {r, g, 0, 255});
    return picture->SetPixels(pixels);
  };
  ASSERT_TRUE(fill(255, 0));
  UiBatch::Quad quad;
  quad.rect = Rect{60, 40, 40, 40};
  quad.texture = picture;
  renderer_->ui().Add(quad);
  Draw();
  EXPECT_GT(At(0.5f, 0.5f).r, 200);
  EXPECT_TRUE(picture->pixels().empty()) << "let go once uploaded";
  const std::uint8_t one[4] = {0, 0, 255, 255};
  // With the stored pixels gone, a one-pixel change has nothing to be merged into, so it is
  // refused. A whole picture, as below, is accepted.
  EXPECT_FALSE(picture->SetPixels(0, 0, 1, 1, {one, 4})) << "no rectangle without the rest";

  ASSERT_TRUE(fill(0, 255));
  // Each Draw empties the batch, so the quad has to be queued again.
  renderer_->ui().Add(quad);
  Draw();
  EXPECT_LT(At(0.5f, 0.5f).r, 50);
  EXPECT_GT(At(0.5f, 0.5f).g, 200) << "the new picture is drawn";
}

TEST_F(PictureTest, CameraOrderAndUiIndicesAreMadeAgainOnlyWhenTheyChange) {
  SceneObject& overlayRig = world_.CreateObject("Overlay");
  Camera& overlay = overlayRig.AddComponent<Camera>();
  overlay.clear = ClearMode::Color;
  overlay.background = Color::green;  // the camera drawn last gives the corners their colour
  overlay.depth = 1;
  Cube("Red", {0, 0, 3}, Color::red);
  // Queues that many small quads along the top edge, draws, and returns a copy of the stats for
  // that one picture. Even 40 quads end at x = 80, clear of the corner sampled below.
  auto picture = [&](int quads) {
    for (int i = 0; i < quads; ++i)
      renderer_->ui().Add({.rect = Rect{i * 2.0f, 0, 2, 2}, .color = Color::blue});
    Draw();
    return renderer_->stats();
  };
  EXPECT_EQ(picture(3).cameraSorts, 1);
  RenderStats same = picture(3);
  EXPECT_EQ(same.cameraSorts, 0);
  EXPECT_EQ(same.uiIndexUploads, 0);
  EXPECT_EQ(same.cameras, 2);
  EXPECT_GT(At(0.9f, 0.9f).g, 200);
  EXPECT_EQ(picture(2).uiIndexUploads, 0) << "fewer quads use the same indices";
  // Forty quads need more indices than the earlier pictures did, so they are uploaded once more.
  EXPECT_EQ(picture(40).uiIndexUploads, 1);

  overlay.depth = -1;
  EXPECT_EQ(picture(1).cameraSorts, 1);
  // The overlay is now drawn first, and the main camera clears its green away with black.
  EXPECT_LT(At(0.9f, 0.9f).g, 50);
  overlay.SetEnabled(false);
  // Switching a camera off changes the list just as a new depth does, so it costs one sort.
  EXPECT_EQ(picture(1).cameraSorts, 1);
  EXPECT_EQ(renderer_->stats().cameras, 1);
}

TEST_F(PictureTest, ACaptureOfTheNextPictureHoldsItsUiAtTheCapturesScale) {
  renderer_->ui().Add(
      {.rect = Rect{0, 0, 80, 120}, .color = Color::blue});  // the left half of the window
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("capture_ui_" + std::to_string(::getpid()) + ".png");
  // Asked for before Draw, because drawing empties the UI batch that the capture has to contain.
  renderer_->CaptureNext(file, 2);
  Draw();
  std::string error;
  const std::shared_ptr<Texture> shot = Texture::LoadPng(file, error);
  ASSERT_TRUE(shot) << error;
  ASSERT_EQ(shot->width(), kSize.x * 2);
  // Byte 2 of each four-byte pixel is blue.
  auto blue = [&](int x, int y) { return shot->pixels()[(y * shot->width() + x) * 4 + 2]; };
  EXPECT_GT(blue(40, 120), 200) << "the UI is in the capture";
  // At scale 2 the quad ends at x = 160 instead of 80, so 150 is blue only if the UI was enlarged
  // with the picture; 250 lies beyond it either way.
  EXPECT_GT(blue(150, 120), 200) << "stretched to the capture's size";
  EXPECT_LT(blue(250, 120), 100);
  std::filesystem::remove(file);
}

TEST_F(PictureTest, ACaptureShowsThePictureAsDrawnBetweenTicks) {
  ModelRenderer& cube = Cube("Moving", {-2, 0, 8}, Color::red);
  Draw();
  cube.object().SetPosition({2, 0, 8});
  world_.Tick();
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("capture_blend_" + std::to_string(::getpid()) + ".png");
  renderer_->CaptureNext(file, 1);
  // Not the Draw helper: its extra tick would make both remembered poses x = 2, and a capture one
  // tick behind would then look right.
  renderer_->Draw(world_, 1.0f, kSize);
  std::string error;
  const std::shared_ptr<Texture> shot = Texture::LoadPng(file, error);
  ASSERT_TRUE(shot) << error;
  auto redAt = [&](float x) {
    const int px = std::clamp(static_cast<int>(x * shot->width()), 0, shot->width() - 1);
    return shot->pixels()[(static_cast<std::size_t>(shot->height() / 2) * shot->width() + px) * 4] >
           200;
  };
  EXPECT_TRUE(redAt(camera_.WorldToViewportPoint({2, 0, 8}).x)) << "where the picture showed it";
  EXPECT_FALSE(redAt(camera_.WorldToViewportPoint({-2, 0, 8}).x)) << "not a tick behind";
  std::filesystem::remove(file);
}

TEST_F(PictureTest, MultisamplingSmoothsEdgesAndKeepsTheMiddle) {
  // Replaces the fixture's renderer with one asked for 4 samples; it is a new object, so it needs
  // its own Initialize.
  renderer_ = std::make_unique<Renderer>(Renderer::Options{kShaders, 4});
  std::string error;
  ASSERT_TRUE(renderer_->Initialize(error)) << error;
  ModelRenderer& cube = Cube("Red", {0, 0, 5}, Color::red);
  cube.object().SetEulerAngles({0, 0, 30});  // slanted edges
  Draw();
  EXPECT_GT(At(0.5f, 0.5f).r, 250);
  int partly = 0;
  // Unlit red on black gives only 0 or 255 without smoothing, so red values in between can only
  // come from mixed edge pixels.
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    if (pixels_[i] > 20 && pixels_[i] < 235) ++partly;
  EXPECT_GT(partly, 50);  // edge pixels mix the cube with the background
}

TEST_F(PictureTest, ACameraDrawsIntoItsTexture) {
  Cube("Red", {0, 0, 5}, Color::red);
  camera_.target = Texture::RenderTarget(64, 48);
  Draw();
  std::vector<std::uint8_t> target;
  glm::ivec2 size;
  ASSERT_TRUE(renderer_->ReadPixels(target, size, &camera_));
  ASSERT_EQ(size, glm::ivec2(64, 48));
  // Row 24, column 32 of a picture 64 wide, at four bytes a pixel.
  const std::size_t middle = (24 * 64 + 32) * 4;
  EXPECT_GT(target[middle], 200);
  // The screen itself shows only the panel colour.
  EXPECT_EQ(At(0.5f, 0.5f).r, 0);
}

TEST_F(PictureTest, ACaptureIsAPngAtTheAskedScale) {
  Cube("Red", {0, 0, 5}, Color::red);
  Draw();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "capture_test.png";
  ASSERT_TRUE(renderer_->Capture(world_, file, 2));
  std::string error;
  auto picture = Texture::LoadPng(file, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), kSize.x * 2);
  EXPECT_EQ(picture->height(), kSize.y * 2);
  // The capture is 320 by 240, so its middle is row 120, column 160: (120 * 320 + 160) * 4.
  const std::size_t middle = (static_cast<std::size_t>(kSize.y) * kSize.x * 2 + kSize.x) * 4;
  EXPECT_GT(picture->pixels()[middle], 200);
  std::filesystem::remove(file);
}

TEST_F(PictureTest, DepthHoldsFromAFewUnitsToTheHorizon) {
  camera_.nearClip = 0.5f;
  camera_.farClip = 1.0e6f;
  // Two large walls 0.1% apart, 50 km away: the nearer must win everywhere.
  ModelRenderer& back = Cube("Back", {0, 0, 50050}, Color::red);
  back.object().SetLocalScale({200000, 200000, 1});
  // A conventional 24-bit depth buffer with the near plane at 0.5 has steps of about z * z / (0.5
  // * 2^24), some 300 units at this distance, and could not separate walls 50 apart.
  ModelRenderer& front = Cube("Front", {0, 0, 50000}, Color::blue);
  front.object().SetLocalScale({200000, 200000, 1});
  Draw();
  for (float x : {0.2f, 0.5f, 0.8f}) EXPECT_GT(At(x, 0.5f).b, 200) << x;
}

TEST_F(PictureTest, SkyAboveSeaBelowMeltingIntoTheFogAtTheHorizon) {
  // A fresh Fog undoes the switch-off from SetUp, which would otherwise leave a hard edge at the
  // horizon.
  settings().fog = Fog{};
  settings().fog.color = Color{0.7f, 0.75f, 0.8f, 1};
  camera_.clear = ClearMode::Sky;
  world_.CreateObject("Sea").AddComponent<SeaSurface>();
  rig_.SetPosition({0, 30, 0});
  Draw();
  const Pixel zenith = At(0.5f, 0.02f);
  const Pixel sea = At(0.5f, 0.98f);
  EXPECT_GT(zenith.b, zenith.r + 20);                                // a blue sky above
  EXPECT_LT(sea.r + sea.g + sea.b, zenith.r + zenith.g + zenith.b);  // a darker sea below
  // Just above and just below the horizon both come close to the fog's colour: no edge.
  for (float y : {0.48f, 0.52f}) {
    const Pixel horizon = At(0.3f, y);
    // 178 and 204 are the fog's 0.7 and 0.8 times 255. The camera looks level, so the horizon is
    // at half height and the two rows lie just either side of it.
    EXPECT_NEAR(horizon.r, 178, 30) << y;
    EXPECT_NEAR(horizon.b, 204, 30) << y;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Six faces of one colour each: +x red, -x green, +y blue, -y yellow, +z magenta, -z cyan.
std::shared_ptr<Texture> ColouredCube() {
  constexpr int kSide = 4;
  const std::uint8_t faces[6][4] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                                    {255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}};
  std::vector<std::uint8_t> strip;
  // The strip holds the six faces side by side, 24 pixels wide and 4 high. Rows therefore have to
  // be the outer loop: each one runs through all the faces before the next begins.
  for (int row = 0; row < kSide; ++row)
    for (const auto& face : faces)
      for (int column = 0; column < kSide; ++column) strip.insert(strip.end(), face, face + 4);
  return Texture::CubeMap(kSide, strip);
}

TEST_F(PictureTest, AnAuthoredSkyShowsItsCubeMapAndAShinySurfaceReflectsIt) {
  // Ten bytes are far short of the 6 * 4 * 4 * 4 = 384 that a cube of side 4 takes, so no texture
  // comes back.
  ASSERT_FALSE(Texture::CubeMap(4, std::vector<std::uint8_t>(10)));
  const std::shared_ptr<Texture> cube = ColouredCube();
  ASSERT_TRUE(cube && cube->isCubeMap());
  auto sky = std::make_shared<Material>("Sky", "Painted");
  sky->SetTexture("_Tex", cube);
  sky->SetFloat("_SunOpacity", 0);
  settings().skyMaterial = sky;
  camera_.clear = ClearMode::Sky;
  Draw();  // looking along +z
  const Pixel ahead = At(0.5f, 0.5f);
  EXPECT_GT(ahead.r, 200);
  EXPECT_GT(ahead.b, 200);
  EXPECT_LT(ahead.g, 40);

  // A mirror facing the camera reflects what lies behind the camera: the -z face, cyan.
  ModelRenderer& mirror = Cube("Mirror", {0, 0, 5}, Color::black, "Lit");
  // The base colour is black, so whatever colour shows in the middle comes from the reflection.
  Material& shiny = *mirror.materials()[0];
  shiny.SetTexture("_Cube", cube);
  shiny.SetFloat("_Reflectivity", 1);
  Draw();
  const Pixel reflected = At(0.5f, 0.5f);
  EXPECT_GT(reflected.g, 150);
  EXPECT_GT(reflected.b, 150);
  EXPECT_LT(reflected.r, 60);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PictureTest, ALowRotorWhitensARingOfSeaBelowItAndAHighOneLeavesItBe) {
  world_.CreateObject("Sea").AddComponent<SeaSurface>();
  rig_.SetPosition({0, 120, 0});
  rig_.SetEulerAngles({90, 0, 0});  // straight down
  SceneObject& helicopter = world_.CreateObject("Helicopter");
  RotorWash& wash = helicopter.AddComponent<RotorWash>();
  // Brightness summed round the ring where the spray stands.
  auto ring = [&] {
    Draw();
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
      const float angle = static_cast<float>(i) * 0.3927f;
      // Sixteen steps of pi / 8 make a full circle. The radii 0.19 * 160 and 0.25 * 120 are both
      // about 30 pixels, so the samples lie on a true circle.
      const Pixel p = At(0.5f + 0.19f * std::cos(angle), 0.5f + 0.25f * std::sin(angle));
      sum += p.r + p.g + p.b;
    }
    return sum;
  };
  helicopter.SetPosition({0, 500, 0});
  EXPECT_EQ(wash.Shape().z, 0);
  const int calm = ring();
  helicopter.SetPosition({0, 5, 0});
  EXPECT_GT(wash.Shape().z, 0.8f);
  const int stirred = ring();
  // Asks for 60 more per sample over the three channels together, or about 20 a channel.
  EXPECT_GT(stirred, calm + 16 * 60) << "calm " << calm << ", stirred " << stirred;
}

// One rotor has a shader of its own; two or more share one that takes up to four. A second rotor
// far out of reach leaves the first one's ring as it was, and one over the same sea whitens it
// more.
TEST_F(PictureTest, ASecondLowRotorAddsItsOwnSprayAndNothingWhereItDoesNotReach) {
  world_.CreateObject("Sea").AddComponent<SeaSurface>();
  rig_.SetPosition({0, 120, 0});
  rig_.SetEulerAngles({90, 0, 0});  // straight down
  // Draws a picture, which also ticks the world, and sums the brightness on the same circle as in
  // the test above.
  auto ring = [&] {
    Draw();
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
      const float angle = static_cast<float>(i) * 0.3927f;
      const Pixel p = At(0.5f + 0.19f * std::cos(angle), 0.5f + 0.25f * std::sin(angle));
      sum += p.r + p.g + p.b;
    }
    return sum;
  };
  SceneObject& first = world_.CreateObject("Helicopter");
  first.AddComponent<RotorWash>();
  first.SetPosition({0, 5, 0});
  const int one = ring();
  SceneObject& second = world_.CreateObject("Far helicopter");
  second.AddComponent<RotorWash>();
  second.SetPosition({3000, 5, 0});
  const int farAway = ring();
  // A tick apart, the spray's flicker has moved on a little.
  EXPECT_NEAR(farAway, one, one / 50) << "one " << one << ", with one far away " << farAway;
  second.SetPosition({0, 20, 0});
  const int both = ring();
  EXPECT_GT(both, one + 16 * 10) << "one " << one << ", both " << both;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PictureTest, TheAreasEdgeShowsOnlyRoundTheHelicopter) {
  ModelRenderer& wall = Cube("Wall", {0, 0, 5}, Color::red, "Border");
  wall.object().SetLocalScale({4, 4, 0.1f});
  Material& border = *wall.materials()[0];
  border.SetFloat("_Blend", 1);
  border.SetFloat("_Reach", 50);
  border.SetFloat("_DoubleSided", 1);
  border.SetVector("_PlayerPosition", {0, 0, 1, 0});
  Draw();
  EXPECT_GT(At(0.5f, 0.5f).r, 40);
  // The wall and the camera stay where they are. Only the given position moves, from 4 units off
  // the wall to 505, far past the reach of 50.
  border.SetVector("_PlayerPosition", {0, 0, -500, 0});
  Draw();
  EXPECT_LT(At(0.5f, 0.5f).r, 5);
}

}  // namespace
}  // namespace engine
