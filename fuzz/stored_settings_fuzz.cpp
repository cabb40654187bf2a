// The settings file as the game reads it at start. Text that is read must come out of the next
// write the same, and read back to the same settings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/stored_settings.h"
#include "fuzz/seed_folder.h"

namespace {

fuzz::Seeds MakeSeeds() {
  engine::StoredSettings settings{std::filesystem::path()};
  settings.SetInt("QUALITY_LEVEL", 1);
  settings.SetString("languagePref", "Japanese");
  settings.SetString("legalConsents", R"({"gdpr":true})");
  settings.SetFloat("IngameMusic", 0.35f);
  settings.SetString("odd \"key\"\n", std::string("tab\tnul\0end", 11));
  return {{"settings.txt", settings.Text()}, {"empty.txt", "vantorr settings 1\n"}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::WriteSeedsIfAsked(MakeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No file: nothing here is ever written.
  static engine::StoredSettings settings{std::filesystem::path()};
  static engine::StoredSettings again{std::filesystem::path()};
  if (!settings.ReadText(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  const std::string text = settings.Text();
  if (!again.ReadText(text) || again.Text() != text) __builtin_trap();
  return 0;
}
