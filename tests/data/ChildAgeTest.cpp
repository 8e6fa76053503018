// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "data/ChildAge.h"
#include "data/StoredDate.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemClock.h"

namespace {

LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  LocalDateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

TEST(ChildAge, DaysAndMonthsTruncateTowardZero) {
  struct Case {
    const char* birth;
    LocalDateTime now;
    int days, months;
  } cases[] = {
      {"03/15/2026", At(2026, 3, 15, 12), 0, 0},          {"03/15/2026", At(2026, 3, 15, 0), 0, 0},
      {"01/29/2026", At(2026, 3, 15, 12), 45, 1},         {"04/29/2026", At(2026, 3, 15, 12), -44, -1},
      {"03/16/2026", At(2026, 3, 15, 12), 0, 0},          {"01/14/2026", At(2026, 3, 15, 23, 59, 59), 60, 2},
      {"01/15/2026", At(2026, 3, 15, 23, 59, 59), 59, 1}, {"02/29/2024", At(2025, 2, 28, 12), 365, 12},
  };
  for (const auto& c : cases) {
    auto age = ChildAge::Of(c.birth, c.now);
    ASSERT_TRUE(age) << c.birth;
    EXPECT_EQ(age->days, c.days) << c.birth;
    EXPECT_EQ(age->months, c.months) << c.birth;
  }
  EXPECT_FALSE(ChildAge::Of("", At(2026, 1, 1)));
  EXPECT_FALSE(ChildAge::Of("not a date", At(2026, 1, 1)));
}

// Runs a test in a time zone that changes its clocks, and puts the machine's zone back after.
class InZone {
 public:
  explicit InZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InZone() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // False when the zone is unknown here (no time zone data): the local time would be UTC.
  static bool ChangesClocks() {
    std::tm january{}, july{};
    const std::time_t winter = 1767225600, summer = 1782864000;  // 2026-01-01, 2026-07-01 UTC
    localtime_r(&winter, &january);
    localtime_r(&summer, &july);
    return january.tm_gmtoff != july.tm_gmtoff;
  }

 private:
  std::optional<std::string> saved_;
};

TEST(ChildAge, ADaylightSavingNightNeverMakesADayShortOrLong) {
  // Europe/Bucharest: clocks go forward on 29 March 2026 (03:00 -> 04:00) and back on
  // 25 October 2026 (04:00 -> 03:00); New York on 8 March and 1 November. An age counted
  // through the zone's clock (mktime) would be an hour off on these nights; the wall clock
  // is what counts.
  struct Case {
    const char* zone;
    const char* birth;
    LocalDateTime now;
    int days;
  } cases[] = {
      {"Europe/Bucharest", "03/29/2026", At(2026, 3, 30, 0, 0, 0), 1},
      {"Europe/Bucharest", "10/25/2026", At(2026, 10, 25, 23, 59, 59), 0},
      {"Europe/Bucharest", "10/25/2026", At(2026, 10, 26, 0, 0, 0), 1},
      {"Europe/Bucharest", "01/01/2026", At(2026, 7, 1, 0, 0, 0), 181},
      {"America/New_York", "03/08/2026", At(2026, 3, 9, 0, 0, 0), 1},
      {"America/New_York", "11/01/2026", At(2026, 11, 1, 23, 59, 59), 0},
      {"America/New_York", "10/01/2026", At(2026, 11, 2, 0, 0, 1), 32},
  };
  for (const auto& c : cases) {
    InZone zone(c.zone);
    if (!InZone::ChangesClocks()) GTEST_SKIP() << "no time zone data for " << c.zone;
    EXPECT_EQ(ChildAge::Of(c.birth, FixedClock(c.now).Now())->days, c.days) << c.zone << " " << c.birth;
  }
}

TEST(ChildAge, WithTheSystemClockInAZoneThatChangesItsClocks) {
  InZone zone("Europe/Bucharest");
  if (!InZone::ChangesClocks()) GTEST_SKIP() << "no time zone data for Europe/Bucharest";
  // Instants (seconds since the epoch) read through the system clock's local time.
  struct Case {
    std::time_t instant;
    LocalDateTime local;
    const char* birth;
    int days;
  } cases[] = {
      {1774818000, At(2026, 3, 30, 0, 0, 0), "03/29/2026", 1},  // the spring night was 23 hours long
      {1774747800, At(2026, 3, 29, 4, 30, 0), "03/29/2026", 0},
      {1792965599, At(2026, 10, 25, 23, 59, 59), "10/25/2026", 0},  // the autumn day was 25 hours long
      {1792965600, At(2026, 10, 26, 0, 0, 0), "10/25/2026", 1},
      {1782853200, At(2026, 7, 1, 0, 0, 0), "01/01/2026", 181},
      {1798754400, At(2027, 1, 1, 0, 0, 0), "07/01/2026", 184},
  };
  for (const auto& c : cases) {
    const LocalDateTime local = SystemClock::At(c.instant);
    EXPECT_EQ(local, c.local) << c.instant;
    EXPECT_EQ(ChildAge::Of(c.birth, local)->days, c.days) << c.instant << " " << c.birth;
  }
}

TEST(StoredDate, IsMonthDayYearWithSlashes) {
  EXPECT_EQ(StoredDate::Format(2024, 3, 5), "03/05/2024");
  EXPECT_EQ(StoredDate::Normalize("3/5/2024"), "03/05/2024");
  EXPECT_EQ(StoredDate::Normalize("03.05.2024"), "03/05/2024");
  EXPECT_EQ(StoredDate::Normalize("03-05-2024"), "03/05/2024");
  for (const char* bad : {"", "13/01/2024", "02/30/2024", "2024/03/05", "03/05/24", "03/05-2024", "a3/05/2024",
                          "03//2024", "03/05/2024/1"})
    EXPECT_FALSE(StoredDate::Parse(bad)) << bad;
  auto t = StoredDate::Parse("12/31/1999");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, At(1999, 12, 31));
}

}  // namespace
