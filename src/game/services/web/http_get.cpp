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
  std::atomic<bool> done{false};
  HttpGet::Response response;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->response.body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

void Run(const std::shared_ptr<Transfer>& transfer, const std::string& url, double timeoutSeconds) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpGet::Response& response = transfer->response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "the HTTP client could not start";
    transfer->done = true;
    return;
  }
  const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);
  if (transfer->tooLarge) {
    response.error = "the answer is larger than " + std::to_string(transfer->maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status >= 300) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  if (!response.ok) response.body.clear();
  transfer->done = true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool HttpGet::Allowed(std::string_view url) {
  if (StartsWith(url, "https://")) return true;
  for (std::string_view loopback :
       {"http://127.", "http://localhost:", "http://localhost/", "http://[::1]"})
    if (StartsWith(url, loopback)) return true;
  return false;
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
