// Runs the maths tests on their own. Weak, so that the engine's test runner takes its place when
// it is linked in beside them.

#include <gtest/gtest.h>

__attribute__((weak)) int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
