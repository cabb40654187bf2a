/*
 * Checks the country lookup against a small HTTP server on this machine, and which addresses the
 * HTTP fetcher accepts. A test names the server in the settings file, builds a scene with a
 * locator, and ticks it until the count of running lookups is back at zero. The countries found
 * are static members of the locator and outlast a scene, which the test of wrong and slow answers
 * builds on.
 */
#include "game/services/country/country_locator.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/testing/test_scene.h"
#include "game/services/web/http_get.h"

namespace game {
namespace {

// A geo-IP service on this machine that answers as the test tells it.
class LoopbackService {
 public:
  explicit LoopbackService(httplib::Server::Handler answer) {
    server_.Get("/json/", [this, answer = std::move(answer)](const httplib::Request& request,
                                                             httplib::Response& response) {
      // Counted before the answer is made, so a request counts even when its answer comes too
      // late.
      ++requests_;
      answer(request, response);
    });
    // The port is bound before the thread starts, so host() can name it as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackService() {
    // Stopping the server ends the listening call; without it join() would wait forever. The
    // thread has to be joined, because destroying a joinable std::thread ends the program.
    server_.stop();
    thread_.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int requests() const { return requests_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  // Raised on the server's thread and read on the test's, hence atomic.
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

// Names the service in the player's settings, then runs a locator until its lookup is over.
class CountryLocatorTest : public ::testing::Test {
 protected:
  // A quick answer or refusal may end the lookup before the scene is even built, so only its end
  // is waited for: what the lookup left behind tells whether it ran.
  void Locate(const std::string& host, float timeout = 2) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene is built.
    std::ofstream(engine::DataFolder() / "services.yaml") << "geoip:\n  host: \"" << host << "\"\n";
    engine::TestScene scene("name: Locator\ncomponents: [CountryLocator: {timeoutSeconds: " +
                            std::to_string(timeout) + "}]\n");
    scene.Build();
    ASSERT_LE(CountryLocator::lookupsRunning, 1);
    // Three seconds beyond the time-out: a lookup that does not end fails the check below instead
    // of hanging the test.
    const double until = engine::Time::wallClock() + timeout + 3;
    while (engine::Time::wallClock() < until && CountryLocator::lookupsRunning > 0) {
      scene.RunTicks(1);
      // The answer comes over a real socket, so real time has to pass between ticks.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(CountryLocator::lookupsRunning, 0) << "the time-out ends every lookup";
  }
};

TEST_F(CountryLocatorTest, KeepsTheCountryOfAnAnswerAndNothingElse) {
  LoopbackService service([&](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"ip": "192.0.2.7", "country_code": "NO", "city": "Tromsø",
                             "latitude": 69.6, "longitude": 18.9})",
                         "application/json");
  });
  // The region part of this locale, NO, is what the system country is expected to be.
  setenv("LC_ALL", "nb_NO.UTF-8", 1);
  std::string logged;
  const engine::log::SinkId sink = engine::log::AddSink(
      [&](engine::log::Level, std::string_view message) { (logged += message) += '\n'; });
  Locate(service.host());
  // The sink writes to a local string by reference, so it is removed before that string is read or
  // goes out of scope.
  engine::log::RemoveSink(sink);
  EXPECT_EQ(CountryLocator::systemCountryCode, "NO") << "from the locale, at once";
  EXPECT_EQ(CountryLocator::webCountryCode, "NO");
  EXPECT_NE(logged.find("Cache Country Code From WebRequest: NO"), std::string::npos) << logged;
  // The player's address and whereabouts never reach the log.
  for (const char* secret : {"192.0.2.7", "Tromsø"})
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

TEST_F(CountryLocatorTest, KeepsTheLastCountryWhenTheServiceIsWrongOrSlow) {
  // The settings are read once, so one service plays every part in turn.
  std::string part = "right";
  LoopbackService service([&](const httplib::Request&, httplib::Response& r) {
    if (part == "right") r.set_content(R"({"country_code": "IS"})", "application/json");
    if (part == "not JSON") r.set_content("<html>busy</html>", "text/html");
    if (part == "no country") r.set_content(R"({"ip": "192.0.2.7"})", "application/json");
    if (part == "an error") r.status = 503;
    // The body is valid JSON with a good country after 200 KiB of blanks, so its size alone rules
    // it out.
    if (part == "too large")
      r.set_content(std::string(200 * 1024, ' ') + R"({"country_code":"NO"})", "application/json");
    if (part == "too slow") {
      // Sleeps 1.5 seconds against a time-out of 0.5, so the NO comes when the lookup has already
      // given up.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      r.set_content(R"({"country_code": "NO"})", "application/json");
    }
  });
  // A good answer comes first, so that each failure after it has a country to keep.
  Locate(service.host(), 0.5f);
  ASSERT_EQ(CountryLocator::webCountryCode, "IS");
  for (const char* what : {"not JSON", "no country", "an error", "too large", "too slow"}) {
    part = what;
    const double started = engine::Time::wallClock();
    const int asked = service.requests();
    Locate(service.host(), 0.5f);
    // One more request proves that the lookup ran; otherwise IS could remain merely because nobody
    // asked.
    EXPECT_EQ(service.requests(), asked + 1) << what;
    EXPECT_EQ(CountryLocator::webCountryCode, "IS") << what;
    // The limit of 1.4 seconds is below the handler's 1.5, so the check holds only if the lookup
    // did not wait for the answer.
    if (part == "too slow") EXPECT_LT(engine::Time::wallClock() - started, 1.4) << "timed out";
  }
}

TEST_F(CountryLocatorTest, LeavesTheCountryUnknownWithNobodyListening) {
  Locate("http://127.0.0.1:9", 0.5f);
  EXPECT_EQ(CountryLocator::webCountryCode, "");
}

TEST(HttpGet, FetchesPlainHttpOnlyFromThisMachine) {
  // HTTPS passes although its host is remote. Plain HTTP passes for localhost, the IPv6 loopback
  // and the 127 range, with or without a port.
  for (const char* url :
       {"https://geo.example/json/", "http://127.0.0.1:8080/json/", "http://127.1.2.3/json/",
        "http://localhost/json/", "http://localhost:8080", "http://[::1]:8080/json/"})
    EXPECT_TRUE(HttpGet::Allowed(url)) << url;
  // Several of these merely look local: a longer host name that begins with a loopback address, or
  // one placed before an @, where it is user information and the real host follows. Three parts,
  // or a part of 256, make no valid dotted address, and other schemes are refused even for
  // loopback.
  for (const char* url :
       {"http://geo.example/json/", "file:///etc/passwd", "ftp://127.0.0.1/json/",
        "http://127.0.0.1.geo.example/json/", "http://127.0.0.1@geo.example/json/",
        "http://localhost.geo.example/json/", "http://[::1].geo.example/", "http://127.0.0/",
        "http://127.0.0.256/", "http://128.0.0.1/"})
    EXPECT_FALSE(HttpGet::Allowed(url)) << url;
}

}  // namespace
}  // namespace game
