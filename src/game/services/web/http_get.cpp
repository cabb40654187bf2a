/*
 * Fetches a web address on a detached thread while the calling coroutine waits for the end. Fetch
 * refuses what Allowed turns down, then shares a Transfer with Run, and libcurl hands the body to
 * Collect piece by piece. The done flag is the hand-over: Run finishes the response before setting
 * it, and Fetch reads the response only after seeing it.
 */
#include "game/services/web/http_get.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/routine.h"

namespace game {

namespace {

// What the transfer thread hands to the game's thread; either side may be gone first.
struct Transfer {
  // The only atomic member: setting it publishes the plain fields written before, so nothing may
  // be written after it.
  std::atomic<bool> done{false};
  HttpGet::Response response;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // A body of exactly maxBytes passes: with a limit of 1000 and 900 held, a piece of 100 is taken
  // and one of 101 is not.
  if (transfer->response.body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

void Run(const std::shared_ptr<Transfer>& transfer, const std::string& url, double timeoutSeconds) {
  static std::once_flag initialised;
  // The global set-up must run once per process; fetches that start together wait here until it is
  // done.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpGet::Response& response = transfer->response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "the HTTP client could not start";
    transfer->done = true;
    return;
  }
  // The fraction of a millisecond is cut: 2.5 gives 2500. To libcurl a timeout of 0 means no limit
  // for the transfer.
  const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps libcurl from using signals for timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Allowed has judged only the first address, so a redirect is not followed; its 3xx status ends
  // as an error below.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);
  // Tested before code, because stopping in Collect also makes curl fail, with a message that
  // would hide the real reason.
  if (transfer->tooLarge) {
    response.error = "the answer is larger than " + std::to_string(transfer->maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status >= 300) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  // A failed fetch carries no partial body or error page.
  if (!response.ok) response.body.clear();
  transfer->done = true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Four decimal parts of 0 to 255, the first 127.
bool IsLoopbackIpv4(std::string_view host) {
  int parts = 0;
  while (!host.empty()) {
    const std::size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    // At most three digits, so value cannot pass 999 and never overflows.
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
    // Refuses a trailing dot, as in "127.0.0.1.".
    if (host.empty()) return false;
  }
  // Short forms such as "127.1" are refused, as are five parts.
  return parts == 4;
}

// The host of an address must itself be this machine: a name that merely starts like one
// ("127.0.0.1.example.org") or a user part before it ("127.0.0.1@example.org") is elsewhere.
bool IsLoopbackAuthority(std::string_view authority) {
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (StartsWith(host, "[")) {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    // Only a port may follow the bracket: "[::1]:8080" passes, "[::1]x" does not.
    const std::string_view rest = host.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    return host.substr(0, close + 1) == "[::1]";
  }
  host = host.substr(0, host.find(':'));
  return host == "localhost" || IsLoopbackIpv4(host);
}

}  // namespace

bool HttpGet::Allowed(std::string_view url) {
  if (StartsWith(url, "https://")) return true;
  constexpr std::string_view kHttp = "http://";
  if (!StartsWith(url, kHttp)) return false;
  const std::string_view rest = url.substr(kHttp.size());
  return IsLoopbackAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

engine::Task<HttpGet::Response> HttpGet::Fetch(std::string url, Limits limits) {
  if (!Allowed(url)) {
    Response refused;
    refused.error = "only https addresses are fetched";
    co_return refused;
  }
  auto transfer = std::make_shared<Transfer>();
  transfer->maxBytes = limits.maxBytes;
  // The thread keeps its share of the transfer, so a game that stops waiting leaves it safe.
  std::thread(Run, transfer, std::move(url), limits.timeoutSeconds).detach();
  co_await engine::Until([transfer] { return transfer->done.load(); });
  co_return transfer->response;
}

}  // namespace game
