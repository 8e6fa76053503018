// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/Url.h"

namespace {

// Checks which addresses count as absolute. A scheme in either letter case must start with a
// letter, and http and https also need "//" and a host, for which a port alone will not do. A raw
// space rules the address out.
TEST(Url, IsAbsoluteWantsASchemeAndForTheWebAHost) {
  struct Case {
    const char* address;
    bool absolute;
  } cases[] = {{"https://pebblory.org", true},
               {"HTTP://pebblory.org:8080/a?b#c", true},
               {"market://details?id=org.pebblory.app", true},
               {"mailto:hello@pebblory.org", true},
               {"", false},
               {"pebblory.org", false},
               {"/share.png", false},
               {"https://", false},
               {"https:pebblory.org", false},
               {"https://pebblory.org/my picture.png", false},
               {"1http://pebblory.org", false},
               {"https://:80/x", false}};
  for (const auto& c : cases) EXPECT_EQ(Url::IsAbsolute(c.address), c.absolute) << c.address;
}

}  // namespace
