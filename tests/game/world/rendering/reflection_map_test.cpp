/*
 * Sets up a buoy with three rendered parts and a sky that holds a cube map, then wakes the buoy
 * and reads back what its renderers show. UpdateReflectionMap works through
 * DynamicSharedMaterialsCache: a part whose material has a reflection slot ends up with a cached
 * copy carrying the sky's cube, while the shared material stays as it was. Deactivating the buoy
 * clears the copy, and destroying it removes the cache entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/testing/test_scene.h"
#include "game/world/rendering/dynamic_shared_materials_cache.h"
#include "game/world/rendering/update_reflection_map.h"

namespace game {
namespace {

TEST(UpdateReflectionMapTest, GivesCopiesOfTheShinyMaterialsTheSkysCubeMap) {
  engine::TestScene scene(R"({name: Buoy, active: false, components: [UpdateReflectionMap],
                              children: [{name: Hull, components: [ModelRenderer]},
                                         {name: Window, components: [ModelRenderer]},
                                         {name: Stripe, components: [ModelRenderer]}]})");
  scene.Build();
  auto chrome = std::make_shared<engine::Material>("Lit", "Chrome");
  chrome->SetTexture("_Cube", nullptr);
  auto glass = std::make_shared<engine::Material>("Lit", "Glass");
  // Chrome and Glass each hold a null under one of the two slot names. Paint has neither, so it is
  // the part expected to keep its own material.
  glass->SetTexture("_ReflectionMap", nullptr);
  auto paint = std::make_shared<engine::Material>("Lit", "Paint");
  auto& hull = *scene["Buoy/Hull"].GetComponent<engine::ModelRenderer>();
  auto& window = *scene["Buoy/Window"].GetComponent<engine::ModelRenderer>();
  auto& stripe = *scene["Buoy/Stripe"].GetComponent<engine::ModelRenderer>();
  hull.SetMesh(engine::Mesh::Cube(), chrome);
  window.SetMesh(engine::Mesh::Cube(), glass);
  stripe.SetMesh(engine::Mesh::Cube(), paint);

  // Six faces of one pixel, at four bytes a pixel, make 24 bytes.
  const std::vector<std::uint8_t> strip(6 * 4, 255);
  auto cube = engine::Texture::CubeMap(1, strip);
  auto sky = std::make_shared<engine::Material>("Sky", "Dusk");
  sky->SetTexture("_Tex", cube);
  engine::RenderSettings::Active().skyMaterial = sky;
  // Waking comes last, because the meshes, materials and sky have to be in place when the
  // component is enabled.
  scene["Buoy"].SetActive(true);

  // Holding shared pointers keeps the copies readable after the buoy is switched off below.
  const std::shared_ptr<engine::Material> shown[] = {hull.sharedMaterials().front(),
                                                     window.sharedMaterials().front(),
                                                     stripe.sharedMaterials().front()};
  EXPECT_NE(shown[0], chrome);
  EXPECT_EQ(shown[0]->GetTexture("_Cube"), cube);
  EXPECT_EQ(shown[1]->GetTexture("_ReflectionMap"), cube);
  EXPECT_EQ(shown[2], paint);
  EXPECT_EQ(chrome->GetTexture("_Cube"), nullptr);  // the asset keeps its own

  scene["Buoy"].SetActive(false);
  EXPECT_EQ(shown[0]->GetTexture("_Cube"), nullptr);
  scene["Buoy"].Destroy();
  scene.RunTicks(1);
  EXPECT_FALSE(DynamicSharedMaterialsCache::ExistsInCache(chrome));
}

}  // namespace
}  // namespace game
