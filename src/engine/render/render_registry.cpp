#include "engine/render/render_registry.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
World* gHooked = nullptr;
// Lives as long as the hook does: a world made later at the same address has no hook yet.
std::weak_ptr<int> gHookAlive;
}  // namespace

void RenderRegistry::Attach() {
  if (!World::Exists()) return;
  World& world = World::Get();
  if (gHooked == &world && !gHookAlive.expired()) return;
  gHooked = &world;
  auto alive = std::make_shared<int>(0);
  gHookAlive = alive;
  world.AddPhaseHook(World::Phase::EndOfTick, [&world, alive] {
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
