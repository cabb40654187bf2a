#include "engine/render/render_registry.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
World* gHooked = nullptr;
}

void RenderRegistry::Attach() {
  if (!World::Exists()) return;
  World& world = World::Get();
  if (gHooked == &world) return;
  gHooked = &world;
  world.AddPhaseHook(World::Phase::EndOfTick, [&world] {
    RecordPoses();
    DebugLines::Expire(world.clock().gameTime);
  });
}

void RenderRegistry::RecordPoses() {
  for (Camera* camera : List<Camera>()) camera->history().Record(camera->object());
  for (ModelRenderer* renderer : List<ModelRenderer>())
    renderer->history().Record(renderer->object());
}

}  // namespace engine
