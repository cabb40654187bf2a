// Runs the maths tests on their own. Weak, so that a shared test runner linked in beside these
// tests takes its place.

#include <gtest/gtest.h>

__attribute__((weak)) int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
