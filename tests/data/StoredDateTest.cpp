// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "data/StoredDate.h"
#include "engine/platform/LocaleDates.h"

// Checks that a stored month/day/year date, such as 03/05/2024 for 5 March, takes the locale's
// form, while text that is no date passes through unchanged.
TEST(StoredDate, IsShownAsTheLocaleReadsItAndOtherTextAsItIs) {
  const LocaleDates ro("ro_RO");
  EXPECT_EQ(StoredDate::Shown("03/05/2024", ro), "5 mar. 2024");
  EXPECT_EQ(StoredDate::Shown("3/5/2024", LocaleDates("en_US")), "Mar 5, 2024");
  EXPECT_EQ(StoredDate::Shown("soon", ro), "soon");
  EXPECT_EQ(StoredDate::Shown("", ro), "");
}
