/*
 * Checks an address, then starts the desktop's opener as a child process with a detached thread to
 * reap it. A true result means the opener was started, not that a page was shown.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/storage/log.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

// `prefix` must be lower case, as only `text` is folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if ((text[i] | 0x20) != prefix[i]) return false;
  return true;
}

}  // namespace

bool Browser::IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithIgnoringCase(address, "https://"))
    rest = address.substr(8);
  else if (StartsWithIgnoringCase(address, "http://"))
    rest = address.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;
  // Scans the prefix too, since the folding above also takes the control characters 0x1a and 0x0f
  // for ':' and '/'. Unsigned bytes keep those above 0x7f from counting as negative and being
  // refused.
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool Browser::Open(std::string_view address) {
  if (!IsWebAddress(address)) {
    log::Warning("Not opening \"{}\": only http and https addresses are opened", address);
    return false;
  }
  // The copy supplies the terminating null and the writable characters that `argv` needs.
  std::string argument(address);
  char* argv[] = {const_cast<char*>(kOpener), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ);
  if (failure != 0) {
    log::Warning("Could not start {} to open {}", kOpener, address);
    return false;
  }
  // The opener returns at once or after the browser exits; either way nobody waits on it here,
  // but it must not stay a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
