// A content file as the game reads it: the same text taken as a scene, a template and a data
// asset, each built as a load builds it, references to shipped templates included. Errors are
// the reader's answer; only a crash, a leak or undefined behaviour is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::ContentLibrary library;
  library.SetErrorReporter([](const std::string&) {});
  library.AddSceneText("Fuzzed", text);
  library.AddTemplateText("Fuzzed/Template", text);
  library.AddDataText("Fuzzed/Data", text);
  {
    engine::Scene scene("Fuzzed", -1);
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    library.Build("Fuzzed", scene, roots);
  }
  library.LoadTemplate("Fuzzed/Template");
  std::string error;
  library.LoadData("Fuzzed/Data", error);
  return 0;
}
