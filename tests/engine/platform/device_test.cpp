// What the game learns of the machine: language and territory from the locale, the platform,
// and the local time, which tests can replace.

#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/local_clock.h"

using namespace engine;

namespace {

// Encoding and modifier, after the dot or the @, do not count, and the parts may be joined by _ or
// -. Chinese needs more than the language code: the territory decides between the scripts, a
// script tag such as Hant decides by itself even with SG, and a bare zh stays undecided. The C
// locale counts as English, while an unlisted or empty one is unknown.
TEST(Device, TellsLanguagesApartFromTheLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  for (const Case& c : {
           Case{"ca_ES.UTF-8", SystemLanguage::Catalan},
           Case{"es_ES.UTF-8", SystemLanguage::Spanish},
           Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
           Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
           Case{"zh_HK", SystemLanguage::ChineseTraditional},
           Case{"zh-Hant-SG", SystemLanguage::ChineseTraditional},
           Case{"zh", SystemLanguage::Chinese},
           Case{"de_DE@euro", SystemLanguage::German},
           Case{"nb_NO.UTF-8", SystemLanguage::Norwegian},
           Case{"C.UTF-8", SystemLanguage::English},
           Case{"xx_YY", SystemLanguage::Unknown},
           Case{"", SystemLanguage::Unknown},
       })
    EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG. It is therefore cleared first, since a value
// inherited from the machine would hide the other two, and set at the end to show that it wins.
TEST(Device, ReadsTheLanguageOfMessagesBeforeTheGeneralLocale) {
  ::unsetenv("LC_ALL");
  ::setenv("LANG", "en_GB.UTF-8", 1);
  ::setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Device::territory(), "TW");
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
  // The C locale names no territory, so there is none to report, not an empty string.
  EXPECT_EQ(Device::territory(), std::nullopt);
}

TEST(Device, NamesThePlatformButNeverTheHostOrTheUser) {
  EXPECT_EQ(Device::kPlatform, "Linux");
  EXPECT_TRUE(Device::operatingSystem().starts_with("Linux"));
  char host[256] = {};
  ::gethostname(host, sizeof host);
  // Both are constants, compared with what this machine really reports, so a value that gave away
  // the host would fail here.
  for (std::string_view name : {Device::kModel, Device::kName}) {
    EXPECT_NE(name, std::string_view(host));
    // USER may be unset, and a string_view must not be built from null.
    if (const char* user = std::getenv("USER")) EXPECT_NE(name, std::string_view(user));
  }
  EXPECT_EQ(Device::dpi(), 0);
  EXPECT_FALSE(Device::appVersion().empty());
}

TEST(LocalClock, CanBeReplacedAndRestored) {
  LocalDateTime fixed;
  fixed.year = 2031;
  fixed.month = 2;
  fixed.day = 29 - 1;
  // The lambda refers to the local variable, so the real clock has to be back before this test
  // ends.
  LocalClock::Replace([&] { return fixed; });
  EXPECT_EQ(LocalClock::Now(), fixed);
  LocalClock::Restore();
  // A lower bound, as the real time is different on each run; the fixed year 2031 is gone by now.
  EXPECT_GE(LocalClock::Now().year, 2024);
}

TEST(LocalClock, ConvertsAMomentInTheMachinesTimeZone) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // The zone is set to UTC and applied with tzset beforehand, so the result does not depend on the
  // machine. The moment is a leap day in a century year and a Tuesday, which is day 2 of the week.
  const LocalDateTime time = LocalClock::FromUnixSeconds(951782400);  // 2000-02-29 00:00 UTC
  EXPECT_EQ(time.year, 2000);
  EXPECT_EQ(time.month, 2);
  EXPECT_EQ(time.day, 29);
  EXPECT_EQ(time.dayOfWeek, 2);
}

}  // namespace
