// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Text.h"
#include "growth/ChartSwitch.h"
#include "growth/GrowthService.h"

namespace {

// Puts a ChartSwitch between a height and a weight panel in a test world and checks that one chart
// shows at a time. Build() wires a new switch and opens it on ChartSwitch::Remembered(), Show()
// changes the chart, and Shows() reads the result back from panels, pills and label colours. The
// panels last as long as the world, while the track under the switch can be destroyed and built
// again. What survives that rebuild comes from the GrowthService, so it is added before the first
// Build().
constexpr Color kChosen = Color::Hex(0x111111);
constexpr Color kOther = Color::Hex(0x999999);

struct Switch {
  World world{Services::ForTests()};
  Node& height = world.Root().AddChild("height-panel");
  Node& weight = world.Root().AddChild("weight-panel");
  // Null until Build(); after its node is destroyed, Build() must run again before it is used.
  ChartSwitch* chooser = nullptr;

  // A switch as the growth screen builds it, showing the remembered chart.
  void Build() {
    Node& track = world.Root().AddChild("growth-switch");
    chooser = &track.Add<ChartSwitch>();
    chooser->heightPanel = Weak<Node>(height);
    chooser->weightPanel = Weak<Node>(weight);
    chooser->heightPill = Weak<Node>(track.AddChild("height-pill"));
    chooser->weightPill = Weak<Node>(track.AddChild("weight-pill"));
    chooser->heightLabel = Weak<Text>(track.AddChild("height-label").Add<Text>());
    chooser->weightLabel = Weak<Text>(track.AddChild("weight-label").Add<Text>());
    chooser->chosenColor = kChosen;
    chooser->otherColor = kOther;
    chooser->Show(ChartSwitch::Remembered());
  }
  // Both sides are compared for each part, so a screen with both charts showing, or neither, fails
  // for either measure.
  bool Shows(GrowthMeasure m) const {
    const bool weightShown = m == GrowthMeasure::Weight;
    return weight.ActiveSelf() == weightShown && height.ActiveSelf() != weightShown &&
           chooser->weightPill->ActiveSelf() == weightShown && chooser->heightPill->ActiveSelf() != weightShown &&
           chooser->weightLabel->GetColor() == (weightShown ? kChosen : kOther) &&
           chooser->heightLabel->GetColor() == (weightShown ? kOther : kChosen);
  }
};

}  // namespace

TEST(ChartSwitch, ShowsOneChartAndTheServiceRemembersItForTheNextBuild) {
  Switch s;
  s.world.Root().AddChild("GrowthService").Add<GrowthService>(GrowthStandard());
  s.world.FlushActivation();
  s.Build();
  EXPECT_TRUE(s.Shows(GrowthMeasure::Length)) << "height first";
  s.chooser->Show(GrowthMeasure::Weight);
  EXPECT_TRUE(s.Shows(GrowthMeasure::Weight));

  s.chooser->GetNode().Destroy();  // the screen is built again, after an entry
  s.Build();
  EXPECT_TRUE(s.Shows(GrowthMeasure::Weight));
}

TEST(ChartSwitch, WithoutTheServiceItStartsOnHeightEveryTime) {
  Switch s;
  s.Build();
  s.chooser->Show(GrowthMeasure::Weight);
  EXPECT_TRUE(s.Shows(GrowthMeasure::Weight));
  // Show() changed the screen, but with no service to hold the choice the next build would open on
  // height.
  EXPECT_EQ(ChartSwitch::Remembered(), GrowthMeasure::Length);
}
