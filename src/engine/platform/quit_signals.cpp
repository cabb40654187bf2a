/*
 * Records SIGTERM and SIGINT in one flag that stays up until cleared, so several signals before a
 * Clear count as one.
 */
#include "engine/platform/quit_signals.h"

#include <csignal>

namespace engine {

namespace {

// Written by the handler between any two instructions, hence volatile and sig_atomic_t.
volatile std::sig_atomic_t raised = 0;

extern "C" void OnQuitSignal(int) { raised = 1; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Raised() { return raised != 0; }

void QuitSignals::Clear() { raised = 0; }

}  // namespace engine
