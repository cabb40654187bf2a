/*
 * Keeps a list of the enabled cameras and a history of main cameras, and prints both on the
 * developer overlay. Update refills the list and compares the main camera with the one it saw
 * last, while Draw only reads the results from its overlay pass.
 */
#include "game/devtools/scratch/all_cameras_test.h"

#include <fmt/format.h>

#include "engine/devgui/dev_gui.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/log.h"

namespace game {
namespace {
std::string Line(const engine::Camera& camera) {
  return camera.object().name() + " Type/Tag: " + camera.object().tag();
}
}  // namespace

void AllCamerasTest::Describe(engine::Type<AllCamerasTest>&) {}
REGISTER_COMPONENT(AllCamerasTest, engine::Component);

void AllCamerasTest::OnEnable() {
  // The camera that is main at this moment counts as already seen, so the history begins with the
  // first change after it.
  m_previousCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  pass_ = engine::DevGui::Get().AddPass(this, [this] { Draw(); });
}

void AllCamerasTest::OnDisable() {
  if (engine::DevGui* gui = engine::DevGui::TryGet()) gui->RemovePass(pass_);
}

void AllCamerasTest::Update() {
  cameras.clear();
  for (engine::Camera* camera : engine::Camera::all())
    if (camera->isActiveAndEnabled()) cameras.emplace_back(camera);
  engine::Camera* main = engine::Camera::main();
  if (!main) engine::log::Info("Current Camera is Null");
  // Going from camera A to none and back to A adds A again, because the empty step in between is
  // remembered too.
  if (main && main != m_previousCamera.TryGet()) cameraHistory.push_back(Line(*main));
  m_previousCamera = engine::Ref<engine::Camera>(main);
}

void AllCamerasTest::Draw() {
  engine::DevGui& gui = engine::DevGui::Get();
  const engine::DevGuiStyle style;
  const engine::Camera* main = engine::Camera::main();
  gui.Label(fmt::format("Total Camera Count: {}", cameras.size()), style);
  gui.Label("Current Main Camera: " + (main ? main->object().name() : std::string()), style);
  gui.Label("Other Cameras: ", style);
  // The main camera is in the list and in the total: with A as main and B and C enabled, the total
  // is 3 and B and C are listed here.
  for (const auto& ref : cameras)
    if (const engine::Camera* camera = ref.TryGet(); camera && camera != main)
      gui.Label(Line(*camera), style);
  for (const std::string& entry : cameraHistory) gui.Label(entry, style);
}

}  // namespace game
