// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "ui/ButtonOpenPanel.h"

// Clicks two buttons that point at one panel and reads the panel's own active flag after each
// click, with no frame in between. A third button without a panel must write a log line that names
// its node.
TEST(ButtonOpenPanel, ShowsOrHidesThePanelOrLogsWhereItIsMissing) {
  World world(Services::ForTests());
  Node& panel = world.Root().AddChild("settings-panel");
  panel.SetActive(false);
  ButtonOpenPanel& open = world.Root().AddChild("open").Add<ButtonOpenPanel>();
  open.panel = Weak<Node>(panel);
  ButtonOpenPanel& close = world.Root().AddChild("close").Add<ButtonOpenPanel>();
  close.panel = Weak<Node>(panel);
  // The other button keeps the default of setState, which shows the panel.
  close.setState = false;

  open.OnClick();
  EXPECT_TRUE(panel.ActiveSelf());
  close.OnClick();
  EXPECT_FALSE(panel.ActiveSelf());

  ButtonOpenPanel& unset = world.Root().AddChild("menu-button").Add<ButtonOpenPanel>();
  unset.OnClick();
  EXPECT_TRUE(static_cast<RecordingLog&>(world.Log()).Contains("Panel reference not set at menu-button"));
}
