#include "engine/testing/test_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/content/content_parser.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr std::string_view kSceneName = "TestScene";
constexpr int kTicksPerSecond = 60;
// A load is answered in a later tick; it should never take more than a few.
constexpr int kMostTicksToLoad = 10;

std::size_t Indentation(std::string_view line) {
  std::size_t spaces = line.find_first_not_of(' ');
  return spaces == std::string_view::npos ? line.size() : spaces;
}

// Turns one root object into a list of one, keeping every line where it was, so that errors
// name the lines of the test's own text.
std::string AsListOfOne(std::string_view yaml) {
  std::string out;
  bool first = true;
  std::size_t start = 0;
  while (start <= yaml.size()) {
    std::size_t end = yaml.find('\n', start);
    std::string_view line = yaml.substr(start, end == std::string_view::npos ? end : end - start);
    bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
    if (blank || line.substr(Indentation(line)).starts_with('#')) {
      out += line;
    } else if (first) {
      std::size_t indent = Indentation(line);
      out += std::string(line.substr(0, indent)) + "- " + std::string(line.substr(indent));
      first = false;
    } else {
      out += "  " + std::string(line);
    }
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

// A scene file from the test's text, whose lines stay the lines of the text.
std::string AsSceneFile(std::string_view yaml) {
  std::string error;
  std::optional<ContentNode> parsed = ContentParser::Parse(yaml, "test", error);
  if (!parsed) return std::string(yaml);  // the load reports the error
  if (parsed->IsMap() && parsed->Find("roots")) return std::string(yaml);
  if (yaml.find('\n') == std::string_view::npos)
    return parsed->IsList() ? "roots: " + std::string(yaml) : "roots: [" + std::string(yaml) + "]";
  std::string roots = parsed->IsList() ? std::string(yaml) : AsListOfOne(yaml);
  // "roots:" takes the line that the raw string's opening leaves empty.
  if (!roots.empty() && roots.front() == '\n') return "roots:" + roots;
  return "roots:\n" + roots;
}

}  // namespace

TestScene::TestScene(std::string_view yaml) : yaml_(yaml) {
  if (!World::Exists()) ownedWorld_ = std::make_unique<World>();
  library_ = std::make_unique<ContentLibrary>();
}

TestScene::~TestScene() {
  if (World::Exists()) World::Get().SetSceneProvider(nullptr);
  // The world goes first: its objects may refer to the library's templates.
  ownedWorld_.reset();
  library_.reset();
}

void TestScene::AddTemplate(std::string path, std::string yaml) {
  if (built_) ADD_FAILURE() << "AddTemplate(\"" << path << "\") after the scene was built";
  library_->AddTemplateText(std::move(path), std::move(yaml));
}

void TestScene::Build() {
  if (built_) return;
  built_ = true;
  library_->AddSceneText(std::string(kSceneName), AsSceneFile(yaml_));
  World& world = World::Get();
  world.SetSceneProvider(library_.get());
  load_ = world.LoadScene(kSceneName, LoadMode::Single, true);
  for (int tick = 0; tick < kMostTicksToLoad && !load_->done(); ++tick) world.Tick();
}

bool TestScene::loaded() {
  Build();
  return load_->done() && !load_->failed() && load_->scene();
}

World& TestScene::world() {
  Build();
  return World::Get();
}

Scene* TestScene::scene() {
  Build();
  return load_->scene();
}

SceneObject* TestScene::Find(std::string_view path) {
  Scene* loaded = scene();
  if (!loaded) return nullptr;
  std::string_view first = path.substr(0, path.find('/'));
  std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
  for (SceneObject* root : loaded->roots())
    if (root->name() == first) return rest.empty() ? root : root->FindChild(rest);
  return nullptr;
}

SceneObject& TestScene::operator[](std::string_view path) {
  if (SceneObject* found = Find(path)) return *found;
  ADD_FAILURE() << "the test scene has no object " << path;
  throw std::runtime_error("no object " + std::string(path));
}

void TestScene::RunTicks(int ticks) {
  World& running = world();
  for (int i = 0; i < ticks; ++i) running.Tick();
}

int TestScene::TicksFor(float gameSeconds) const {
  float scale = World::Get().clock().timeScale;
  float seconds = scale > 0 ? gameSeconds / scale : gameSeconds;
  // A hair under a whole tick counts as that tick: 1.1 s is 66 ticks, not 67.
  return static_cast<int>(std::ceil(seconds * kTicksPerSecond - 1e-3f));
}

void TestScene::RunSeconds(float gameSeconds) {
  Build();
  RunTicks(TicksFor(gameSeconds));
}

bool TestScene::Throughout(float gameSeconds, const std::function<bool()>& predicate) {
  Build();
  if (!predicate()) return false;
  for (int i = TicksFor(gameSeconds); i > 0; --i) {
    World::Get().Tick();
    if (!predicate()) return false;
  }
  return true;
}

bool TestScene::Eventually(float gameSeconds, const std::function<bool()>& predicate) {
  Build();
  if (predicate()) return true;
  for (int i = TicksFor(gameSeconds); i > 0; --i) {
    World::Get().Tick();
    if (predicate()) return true;
  }
  return false;
}

}  // namespace engine
