#pragma once

// Spreads costly per-frame work over frames: a component asks once a frame whether this is one of
// its frames for an interval of N. Each helper draws a random offset on first use, so that the
// many components sharing an interval do not all work in the same frame. Holds one number and
// allocates nothing.

namespace game {

class InterwalUpdateHelper {
 public:
  /// -1: every frame; 0: only the frame where the count and the offset add up to 0; N: one frame
  /// in N.
  bool ShoudlWeExecuteThisFrameForInterwal(int frameInterval);

  int frameSeed() const { return m_frameSeed; }

 private:
  int m_frameSeed = -1;  // not drawn yet
};

}  // namespace game
