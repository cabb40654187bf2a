/*
 * Calls Installed through the initialiser of a namespace-scope constant, without any test asking
 * for it.
 */
#include "../services/fresh_test_state.h"

namespace {
const bool kFreshTestState = game::test_support::Installed();
}
