/*
 * Keeps one program-wide list of coloured segments, each stamped with the game time at which it
 * runs out. Line appends to it, Box breaks down into Line calls, and Expire removes what is over.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/render/render_registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
constexpr double kGrace = 0.5;  // game seconds
}

std::vector<DebugLines::Entry>& DebugLines::entries() {
  static std::vector<Entry> all;
  return all;
}

void DebugLines::Line(glm::vec3 from, glm::vec3 to, Color color, float seconds) {
  const double now = World::Exists() ? World::Get().clock().gameTime : 0.0;
  entries().push_back(Entry{from, to, glm::vec4(color.r, color.g, color.b, color.a),
                            now + (seconds > 0 ? seconds : 0.0f), false});
  RenderRegistry::Attach();
}

void DebugLines::Box(const Bounds& box, Color color, float seconds) {
  const glm::vec3 lo = box.min();
  const glm::vec3 hi = box.max();
  auto corner = [&](int i) {
    return glm::vec3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
  };
  // Bits 0, 1 and 2 of a corner's number pick the high x, y and z. Joining it only towards bits it
  // lacks gives each of the 12 edges once: corner 5 (101) yields just 5-7.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) Line(corner(i), corner(i | bit), color, seconds);
}

std::size_t DebugLines::count() { return entries().size(); }
void DebugLines::Clear() { entries().clear(); }

void DebugLines::Expire(double gameTime) {
  auto& all = entries();
  // With until at 10, a drawn line goes once gameTime passes 10, an undrawn one once it passes
  // 10.5.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const Entry& e) {
                             // Without a window nothing is drawn; the grace keeps them bounded.
                             return e.until < gameTime && (e.drawn || e.until < gameTime - kGrace);
                           }),
            all.end());
}

}  // namespace engine
