// Counts every allocation of this test program, to show that an unchanged UI costs nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/testing/game_content.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_canvas.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

namespace {
// Atomic because any thread may allocate. Relaxed order is enough, as the count guards no other
// data.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator for the whole program, and the standard array form calls it too.
// Direct calls of malloc are not counted.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failed allocation, so at least one byte is
  // requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
// Memory from the operators above comes from malloc, so each matching delete has to give it back
// with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

// Fifty rows of an icon and a number: a busy HUD.
std::string Hud() {
  std::string yaml = "name: HUD\ncomponents: [UIRoot: {}]\nchildren:\n";
  for (int i = 0; i < 50; ++i) {
    // Rows run from y 340 down to 340 - 49 * 14 = -346.
    const std::string y = std::to_string(340 - i * 14);
    yaml += "  - {name: Icon" + std::to_string(i) + ", position: [-600, " + y +
            ", 0], components: [UISprite: {atlas: hud, sprite: icon_score, width: 12, height: "
            "12}]}\n";
    yaml += "  - {name: Count" + std::to_string(i) + ", position: [-540, " + y +
            ", 0], components: [UILabel: {text: \"x " + std::to_string(i * 7) +
            "\", width: 100, height: 14, fontSize: 12}]}\n";
  }
  return yaml;
}

TEST(UiCost, AHudOfAHundredWidgetsIsAFewDrawCallsAndAnUnchangedOneCostsNothing) {
  SetContentFolder(GameContentFolder());
  TestScene scene(Hud());
  scene.RunTicks(2);
  UiDrawList list;
  UiCanvas::Build(list);
  // Fifty icons and fifty labels give at least one quad each.
  EXPECT_GE(list.quads.size(), 100u);
  EXPECT_LE(list.Batches(), 4) << "sprites from one atlas, text from one glyph atlas";

  auto& label = *scene["HUD/Count3"].GetComponent<UILabel>();
  auto& icon = *scene["HUD/Icon3"].GetComponent<UISprite>();
  const int labelRebuilds = label.rebuilds();
  const int iconRebuilds = icon.rebuilds();
  // Built once more before the counter is read, so that what the first pictures set up is not
  // counted.
  UiCanvas::Build(list);
  // The counter covers the whole program, so nothing that allocates may be added between this line
  // and the comparison after the loop.
  const long before = allocations.load();
  for (int i = 0; i < 60; ++i) {
    // Row 3 was created with 3 * 7 = 21, so this matches its text.
    label.SetText("x 21");  // the same text, as a HUD sets it every tick
    scene.RunTicks(1);
    UiCanvas::Build(list);
  }
  EXPECT_EQ(allocations.load() - before, 0) << "a second of ticks and pictures";
  EXPECT_EQ(label.rebuilds(), labelRebuilds);
  EXPECT_EQ(icon.rebuilds(), iconRebuilds);

  // A real change rebuilds this label once, during the next build and without a tick, and leaves
  // the icon beside it alone.
  label.SetText("x 22");
  UiCanvas::Build(list);
  EXPECT_EQ(label.rebuilds(), labelRebuilds + 1);
  EXPECT_EQ(icon.rebuilds(), iconRebuilds);
}

}  // namespace
}  // namespace engine
