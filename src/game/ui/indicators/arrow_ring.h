#pragma once

// The rings of off-screen arrows round the screen's centre. Several pirates that come from one
// side would put their arrows on one spot, where they read as one: each arrow that stands on a
// ring asks here where to stand instead, and the arrows on one ring that would touch are fanned
// out round it, about the way they point together, each keeping its order round the ring. The
// fan is worked out once a frame from where the arrows stood in the frame before, so that it
// does not depend on the order in which they ask. Arrows of one kind that would touch (a wave of
// skiffs from one side) stand as one instead: the arrow of the nearest, with how many they are.

#include <cstdint>
#include <vector>

namespace game {

class ArrowRing {
 public:
  /// Half the width, along the ring, of an arrow with its badge under it (GUI units).
  static constexpr float kArrowHalfWidth = 34;

  /// The angle (radians, 0 to the right, a quarter turn up) at which the arrow of `who`, wanting
  /// `angle` on the ring of `radius` GUI units, stands clear of the other arrows on that ring.
  /// `halfWidth` is its own half width along the ring.
  /// `kind` says which arrows may stand as one (0: none); `distance` is how far it points.
  static float Spread(const void* who, float radius, float angle, float halfWidth = kArrowHalfWidth,
                      std::uint64_t kind = 0, float distance = 0);

  struct Standing {
    bool hidden = false;  ///< Another arrow of its kind stands for it.
    int count = 1;        ///< How many arrows this one stands for.
  };
  /// How the arrow of `who` stands this frame.
  static Standing Merged(const void* who);

  struct Arrow {
    const void* who = nullptr;
    float radius = 0;
    float angle = 0;      ///< Where it points.
    float halfWidth = 0;  ///< GUI units along the ring.
    float spread = 0;     ///< Where it stands.
    std::uint64_t kind = 0;
    float distance = 0;
    bool hidden = false;
    int count = 1;
  };
  /// Merges the arrows of one kind on each ring that would touch, then fans out those left that
  /// would touch, in place.
  static void Fan(std::vector<Arrow>& arrows);

 private:
  // Kept from frame to frame, so that a frame of arrows allocates nothing once warmed up.
  struct Frames {
    std::int64_t frame = -1;
    std::vector<Arrow> last;  // fanned
    std::vector<Arrow> now;   // as asked this frame
    std::vector<bool> placed;
    std::vector<Arrow*> ring;
    std::vector<Arrow*> shown;
    std::vector<Arrow*> same;
    std::vector<float> gaps;
    std::vector<std::size_t> runs;  // index of each run's first arrow
    std::vector<float> starts;      // angle of each run's first arrow
  };
  static Frames& State();
  static void Advance(Frames& frames);
};

}  // namespace game
