// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "i18n/LabelWorld.h"
#include "i18n/TextKeys.h"
#include "i18n/TranstatedText.h"

TEST(TranstatedText, ShowsTheTextOfItsKey) {
  LabelWorld w({{"achievements", "Etape"}});
  Text& label = w.Label("title", "?");
  label.GetNode().Add<TranstatedText>(TextKeys::achievements);
  w.world.Step(0.0f);
  EXPECT_EQ(label.GetText(), "Etape");
}

TEST(TranstatedText, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
  LabelWorld w({{"settings", "Settings"}});
  Text& missing = w.Label("missing", "as built");
  Text& present = w.Label("present", "as built");
  missing.GetNode().Add<TranstatedText>().key = "no-such-key";
  present.GetNode().Add<TranstatedText>().key = "settings";
  w.world.Step(0.0f);
  EXPECT_EQ(missing.GetText(), "no-such-key");
  EXPECT_EQ(present.GetText(), "Settings");
  EXPECT_TRUE(w.Log().Contains("no-such-key")) << (w.Log().Lines().empty() ? "" : w.Log().Lines().back());
  w.world.Step(1.0f / 60);  // set once only: no further attempt, no further message
  EXPECT_EQ(w.Log().Lines().size(), 1u);
}

TEST(TranstatedText, APanelBuiltDuringAFrameIsDrawnWithItsTextsAtOnce) {
  LabelWorld w({{"achievements", "Etape"}});
  w.world.Step(1.0f / 60);
  // Built by a tap's handler: the label starts only in the next frame, after its first drawing.
  Text& label = w.Label("title", "");
  label.GetNode().Add<TranstatedText>(TextKeys::achievements);
  w.world.FlushActivation();  // as when the handler returns
  EXPECT_EQ(label.GetText(), "Etape");
}
