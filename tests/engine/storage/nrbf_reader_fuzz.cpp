// The reader's fuzz entry, fed by the test below with mutations of a real stream, so that every
// run of the tests fuzzes a little. The libFuzzer targets of the save files are in fuzz/.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::nrbf::ReadResult read = engine::nrbf::ReadNrbf(bytes);
  // Whatever was read must write and read back again.
  if (read.ok()) {
    const std::string again = engine::nrbf::WriteNrbf(read.root);
    if (!engine::nrbf::ReadNrbf(again).ok()) __builtin_trap();
  }
  return 0;
}

namespace engine::nrbf {
namespace {

TEST(NrbfFuzz, SurvivesMutationsOfARealStream) {
  auto level = std::make_shared<ClassValue>();
  level->name = "Game.Level";
  level->library = "Game";
  level->Add("stars", TypeSpec::Of(PrimitiveType::Int32), Value::Int32(3))
      .Add("id", TypeSpec::String(), Value::Text("TUTORIAL"));
  auto items = std::make_shared<ArrayValue>();
  items->element = TypeSpec::Class("Game.Level", "Game");
  items->elements = {Value::Of(level), Value::Of(level), Value::Null(), Value::Null()};
  auto root = std::make_shared<ClassValue>();
  root->name = "Game.Player";
  root->library = "Game";
  root->Add("items", TypeSpec::Class("Game.Level[]", "Game"), Value::Of(items))
      .Add("any", TypeSpec::AnyObject(), Value::Single(1.5f));
  const std::string seed = WriteNrbf(Value::Of(root));

  std::mt19937 random(7);
  int readable = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.erase(at, 1 + random() % 8);
          break;
        default:
          bytes.insert(at, 1, static_cast<char>(random()));
          break;
      }
      if (bytes.empty()) bytes = "x";
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    readable += ReadNrbf(bytes).ok();
  }
  // Mutations must not all be refused: some land in values, which stay readable.
  EXPECT_GT(readable, 0);
}

}  // namespace
}  // namespace engine::nrbf
