/*
 * Checks models, materials, world bounds and the renderer without a GL context, so nothing here
 * looks at pixels. Model tests load one fixture file from beside this source, and the renderer
 * tests place ModelRenderer components in a fresh World, then ask them for bounds, models and
 * material slots. The material checks rest on identity: comparing pointers tells a shared material
 * from a copy made for one instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Built from the source path the compiler was given, so the fixture must still lie there when the
// test runs.
const std::filesystem::path kFixture =
    std::filesystem::path(__FILE__).parent_path() / "fixtures/credits.glb";

// Returns null after a failed load, since EXPECT_TRUE lets the function go on; callers assert on
// the result before they use it.
std::shared_ptr<Model> LoadFixture() {
  std::string error;
  auto model = Model::Load(kFixture, error);
  EXPECT_TRUE(model) << error;
  return model;
}

// The index of the first node of that name, or -1.
int NodeNamed(const Model& model, std::string_view name) {
  const auto& nodes = model.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

TEST(Model, KeepsNodeNamesAndHierarchyAndDoesNotDrawTheCollisionNode) {
  auto model = LoadFixture();
  ASSERT_TRUE(model);
  const int root = NodeNamed(*model, "pickup_credits");
  const int emblem = NodeNamed(*model, "emblem");
  const int collision = NodeNamed(*model, "collision");
  ASSERT_GE(root, 0);
  ASSERT_GE(emblem, 0);
  ASSERT_GE(collision, 0);
  EXPECT_EQ(model->nodes()[emblem].parent, root);
  EXPECT_TRUE(model->nodes()[emblem].drawn);
  EXPECT_FALSE(model->nodes()[collision].drawn);
  EXPECT_EQ(NodeNamed(*model, "no such node"), -1);
  EXPECT_GT(model->triangleCount(), 0u);
  EXPECT_GT(model->bounds().extents.y, 0);
  for (const auto& mesh : model->meshes()) {
    ASSERT_EQ(mesh->colors.size(), mesh->positions.size());  // the baked occlusion
    for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->positions.size());
  }
}

TEST(Model, AFileThatIsNoModelIsAnErrorNotACrash) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "broken_model.glb";
  {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(out);
    // fputs stops at the first zero byte, so five bytes reach the file: the letters glTF and a 2.
    // A GLB header takes twelve, so the load meets a right beginning and then the end of the file.
    std::fputs("glTF\x02\0\0\0 not really", out);
    std::fclose(out);
  }
  std::string error;
  EXPECT_FALSE(Model::Load(file, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Model::Load(file.parent_path() / "missing_model.glb", error));
  std::filesystem::remove(file);
}

struct RendererTest : testing::Test {
  World world;
  Scene& scene = world.CreateScene("T");
};

TEST_F(RendererTest, WorldBoundsFollowThePoseWithoutAWindow) {
  SceneObject& object = world.CreateObject("Crate");
  ModelRenderer& renderer = object.AddComponent<ModelRenderer>();
  renderer.SetMesh(Mesh::Cube());
  object.SetPosition({10, 2, -4});
  object.SetLocalScale({2, 4, 6});
  // The cube reaches 0.5 from its centre, so scales 2, 4 and 6 give extents 1, 2 and 3.
  const Bounds box = renderer.worldBounds();
  EXPECT_NEAR(glm::distance(box.center, glm::vec3(10, 2, -4)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(box.extents, glm::vec3(1, 2, 3)), 0, 1e-4f);
  object.SetEulerAngles({0, 90, 0});
  // A quarter turn about y lays the 6-unit z side along x, so the x extent goes from 1 to 3. No
  // tick has run since the turn: bounds follow the pose at once.
  EXPECT_NEAR(renderer.worldBounds().extents.x, 3, 1e-3f);
}

TEST_F(RendererTest, ASlotReplacedOnOneInstanceLeavesTheOthersAlone) {
  auto model = LoadFixture();
  ASSERT_TRUE(model);
  ModelRenderer& a = world.CreateObject("A").AddComponent<ModelRenderer>();
  ModelRenderer& b = world.CreateObject("B").AddComponent<ModelRenderer>();
  a.SetModel(model);
  b.SetModel(model);
  ASSERT_FALSE(a.sharedMaterials().empty());
  EXPECT_EQ(a.sharedMaterials()[0], b.sharedMaterials()[0]);  // shared until replaced

  auto gold = std::make_shared<Material>("Lit", "Gold");
  // The address of the slot storage; if it is the same after the call, the list was not built
  // anew.
  const auto* before = a.sharedMaterials().data();
  a.SetSharedMaterial(0, gold);
  EXPECT_EQ(a.sharedMaterials().data(), before);  // replaced in place, nothing allocated
  EXPECT_EQ(a.sharedMaterials()[0], gold);
  EXPECT_EQ(b.sharedMaterials()[0], model->materials()[0]);

  // Own copies: changing them changes neither the model nor the other instance.
  auto own = b.materials();
  own[0]->SetColor("_Color", Color::red);
  EXPECT_NE(own[0], model->materials()[0]);
  EXPECT_NE(model->materials()[0]->GetColor("_Color"), Color::red);
  EXPECT_EQ(b.materials()[0], own[0]);  // made once

  // A shared material put into a slot after copies were made is copied again before an edit.
  b.SetSharedMaterial(0, gold);
  EXPECT_EQ(b.sharedMaterials()[0], gold);
  // The copy goes into b's slot alone. Gold also sits in a's slot, so an edit in place would
  // change that instance too.
  b.materials()[0]->SetColor("_Color", Color::green);
  EXPECT_NE(gold->GetColor("_Color"), Color::green) << "the shared one stays as it was";
  EXPECT_EQ(a.sharedMaterials()[0], gold);
}

TEST_F(RendererTest, AssigningAnotherModelAssetTakesEffect) {
  auto first = LoadFixture();
  auto second = Model::FromMesh(Mesh::Cube());
  ModelRenderer& renderer = world.CreateObject("Prop").AddComponent<ModelRenderer>();
  renderer.model = Asset<Model>(first, "first");
  EXPECT_EQ(renderer.currentModel(), first.get());
  renderer.model = Asset<Model>(second, "second");
  // Bounds are asked for before currentModel, so they have to notice the new asset by themselves.
  // The expected 0.5 is half the cube's side.
  EXPECT_NEAR(renderer.worldBounds().extents.x, 0.5f, 1e-5f);
  EXPECT_EQ(renderer.currentModel(), second.get());
}

TEST_F(RendererTest, WithoutAContextNothingIsDrawnAndNothingBreaks) {
  Renderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Initialize(error)) << error;
  EXPECT_TRUE(renderer.headless());
  SceneObject& rig = world.CreateObject("Camera");
  rig.AddComponent<Camera>();
  world.CreateObject("Crate").AddComponent<ModelRenderer>().SetMesh(Mesh::Cube());
  renderer.ui().Add({.rect = Rect{0, 0, 10, 10}, .color = Color::red});
  world.Tick();
  renderer.Draw(world, 0.5f, {640, 360});
  EXPECT_EQ(renderer.stats().drawCalls, 0);
  // The queued quad is dropped although nothing was drawn, so a headless run does not pile up UI
  // from picture to picture.
  EXPECT_EQ(renderer.ui().size(), 0u);
  EXPECT_EQ(Camera::screenSize(), glm::ivec2(640, 360));
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size;
  EXPECT_FALSE(renderer.ReadPixels(pixels, size));
}

TEST(Material, PropertiesByNameCopiesAndBlending) {
  Material sky("Sky", "Sky");
  EXPECT_FALSE(sky.HasProperty("_SunSize"));
  EXPECT_EQ(sky.GetFloat("_SunSize", 0.04f), 0.04f);
  sky.SetFloat("_SunSize", 0.05f);
  sky.SetVector("_SunPosition", {0, 1, 0, 0});
  sky.SetTexture("_Cube", nullptr);  // present, and empty
  EXPECT_TRUE(sky.HasProperty("_Cube"));
  EXPECT_EQ(sky.GetTexture("_Cube"), nullptr);
  EXPECT_EQ(sky.GetFloat("_SunSize"), 0.05f);

  auto copy = sky.Copy();
  copy->SetFloat("_SunSize", 0.2f);
  EXPECT_EQ(sky.GetFloat("_SunSize"), 0.05f);
  EXPECT_EQ(copy->GetVector("_SunPosition").y, 1);
  copy->SetShader("Unlit");
  EXPECT_EQ(sky.shader(), "Sky");

  EXPECT_FALSE(sky.transparent());
  // An _Alpha below 1 is enough to make the material count as transparent; with none set it
  // counted as opaque.
  sky.SetFloat("_Alpha", 0.5f);
  EXPECT_TRUE(sky.transparent());
}

}  // namespace
}  // namespace engine
