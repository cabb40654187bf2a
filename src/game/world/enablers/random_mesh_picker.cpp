/*
 * Replaces the renderer's model on each enabling, drawing from the visual generator, as the choice
 * changes only the look.
 */
#include "game/world/enablers/random_mesh_picker.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace game {

void RandomMeshPicker::Describe(engine::Type<RandomMeshPicker>& type) {
  type.Field("meshes", &RandomMeshPicker::meshes, "content/models/<path>.glb");
}
REGISTER_COMPONENT(RandomMeshPicker, engine::Component);

// Every entry can be drawn, the last one too.
void RandomMeshPicker::OnEnable() {
  engine::ModelRenderer* renderer = GetComponent<engine::ModelRenderer>();
  // Without a renderer or any meshes the model stays as it was; an empty list has nothing to
  // index.
  if (!renderer || meshes.empty()) return;
  const int count = static_cast<int>(meshes.size());
  renderer->model = meshes[engine::World::Get().visualRandom().Range(0, count)];
}

}  // namespace game
