#pragma once

// How many pictures pass from a key press or release to the first picture in which the drawn
// helicopter's motion has changed. With hands otherwise off, the probe holds the key that slides
// the helicopter sideways for a while and lets it go, again and again, and watches the sideways
// speed of the helicopter as each picture draws it (blended between the last two ticks, as the
// renderer blends it). A picture counts from the one drawn right after the event was sent: when
// that one already moves otherwise, the figure is 1.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace playtest {

class VirtualDevices;

class KeyProbe {
 public:
  /// Before the events of a picture are pumped: presses or releases the key when it is time.
  void BeforePicture(VirtualDevices& hands, const engine::SceneObject* helicopter);
  /// After each tick: where the helicopter stands now.
  void AfterTick(const engine::SceneObject* helicopter);
  /// After the picture is drawn with `interpolation` (0..1 between the last two ticks) at `tick`.
  void AfterPicture(std::int64_t tick, float interpolation);
  /// Lets go of the key.
  void Release(VirtualDevices& hands);

  /// Pictures from each event to its first changed picture, in the order measured.
  const std::vector<int>& counts() const { return counts_; }

 private:
  std::optional<glm::vec3> previous_, current_;  // the helicopter at the last two ticks
  std::optional<glm::vec3> drawnBefore_;         // as the last picture drew it
  double drawnTickBefore_ = 0;
  std::vector<double> speeds_;  // sideways, units a tick, of the pictures since the last event
  glm::vec3 side_{1, 0, 0};     // the helicopter's right at the last event
  int pictures_ = 0;            // with a helicopter in play
  int sinceEvent_ = -1;         // pictures drawn since the last event; below 0: none watched
  double baseline_ = 0;
  double trend_ = 0;  // units a tick, a picture
  double noise_ = 0;
  bool held_ = false;
  std::vector<int> counts_;
};

}  // namespace playtest
