// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "i18n/LabelWorld.h"
#include "i18n/NameSetter.h"

// Gives each case a fresh label and setter and steps the world to fill the label: a loadId of -1
// shows the text of the default key, while 3 shows the stored name instead.
TEST(NameSetter, ShowsTheChildsNameOrTheTitle) {
  LabelWorld w({{"achievements", "Milestones"}, {"family", "Family"}});
  w.world.Prefs().SetString("babyName", "Ana");
  struct Case {
    int loadId;
    const char* key;
    const char* shown;
  } cases[] = {{-1, "achievements", "Milestones"}, {-1, "family", "Family"}, {3, "achievements", "Ana"}};
  for (const auto& c : cases) {
    w.world.Prefs().SetInt("loadId", c.loadId);
    Text& label = w.Label("name");
    NameSetter& setter = w.world.Root().AddChild("setter").Add<NameSetter>();
    // The setter sits on a node of its own and is told here which label to fill.
    setter.text = Weak<Text>(label);
    setter.defaultTextKey = c.key;
    w.world.Step(0.0f);
    EXPECT_EQ(label.GetText(), c.shown) << c.loadId << " " << c.key;
  }
}
