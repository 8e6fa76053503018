#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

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

TEST(ChildAge, ADaylightSavingNightNeverMakesADayShort) {
  // Europe: clocks go forward on 29 March 2026 and back on 25 October 2026; the US on
  // 8 March and 1 November. The wall clock is what counts.
  FixedClock clock(At(2026, 3, 30, 0, 0, 0));
  EXPECT_EQ(ChildAge::Of("03/29/2026", clock.Now())->days, 1);
  clock.Set(At(2026, 3, 9, 0, 0, 0));
  EXPECT_EQ(ChildAge::Of("03/08/2026", clock.Now())->days, 1);
  clock.Set(At(2026, 10, 26, 0, 0, 0));
  EXPECT_EQ(ChildAge::Of("10/25/2026", clock.Now())->days, 1);
  clock.Set(At(2026, 10, 25, 23, 59, 59));
  EXPECT_EQ(ChildAge::Of("10/25/2026", clock.Now())->days, 0);
  clock.Set(At(2026, 11, 2, 0, 0, 1));
  EXPECT_EQ(ChildAge::Of("11/01/2026", clock.Now())->days, 1);
  EXPECT_EQ(ChildAge::Of("10/01/2026", clock.Now())->days, 32);
}

TEST(ChildAge, WithTheSystemClockInAZoneThatChangesItsClocks) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/Bucharest", 1);
  tzset();
  const LocalDateTime now = SystemClock().Now();
  // A birth date 200 days before today's local date spans at least one clock change.
  const LocalDateTime birth =
      LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(now.year, now.month, now.day) - 200);
  EXPECT_EQ(ChildAge::Of(StoredDate::Format(birth), now)->days, 200);
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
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
