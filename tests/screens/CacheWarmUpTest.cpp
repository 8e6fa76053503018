// SPDX-License-Identifier: Apache-2.0
// The start screen's wait makes what the next screens draw first: their first frames make no
// sprite raster and no shadow image of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

// A girl and a boy added through the form, then each one's overview and the milestones.
const char* const kTour = R"(
wait 2.2
made-so-far
tap #disclaimer-ok
frames 2
tap #add-child
frames 20
tap #child-name
type "Ana"
tap #sex-girl
tap #child-birth-date
frames 2
pick-date 2026-02-01
frames 2
tap #child-height
type "50"
tap #child-weight
type "3,4"
frames 2
tap #child-save
frames 20
tap #add-child
frames 20
tap #child-name
type "Radu"
tap #sex-boy
tap #child-birth-date
frames 2
pick-date 2026-02-01
frames 2
tap #child-height
type "51"
tap #child-weight
type "3,6"
frames 2
tap #child-save
frames 20
nothing-made
tap #child-row-0
frames 20
tap #back
frames 20
tap #child-row-1
frames 20
tap #open-milestones
frames 30
tap #current-month
frames 40
drag 360 300 360 700 0.25
frames 60
nothing-made
)";

TEST(CacheWarmUp, MainTheFormTheOverviewAndTheMilestonesFindTheirPicturesMade) {
  Services services = Services::ForTests();
  // Taken before the services move into the world: the clock object stays where it is and only its
  // owner changes, so the pointer stays good for the host.
  auto* clock = dynamic_cast<FixedClock*>(services.clock.get());
  World world(std::move(services));
  CairoRenderer renderer(world.Files(), world.Log());
  renderer.SetBackground(Theme::background);
  renderer.SetPixelDensity(1.5f);
  world.SetRenderer(&renderer);
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  RegisterAppScreens(world);
  world.LoadScreen(ScreenNames::start);

  HeadlessHost host(world, clock, "");
  ScriptRunner tour(world);
  host.AddCommands(tour);
  // The baseline, set once by made-so-far and never moved by nothing-made. The second nothing-made
  // therefore covers everything since the start screen, not just the part after the first one.
  uint64_t made = 0;
  tour.AddCommand("made-so-far", [&](const std::vector<std::string>&) {
    made = renderer.CacheFills();
    // A warm-up still pending here would go on filling the cache during the tour, and its pictures
    // would be counted as made by the screens. The check does not stop the script, so the later
    // steps still report.
    EXPECT_EQ(world.PendingWarmUps(), 0u) << "the warm-up outlasts the start screen";
    return ScriptRunner::Result{};
  });
  tour.AddCommand("nothing-made", [&](const std::vector<std::string>&) {
    const uint64_t now = renderer.CacheFills();
    // With a baseline of 40 and a count of 42 the step fails and reports 2 pictures. The total
    // alone does not tell which screen made them; the place of the command in the tour narrows it
    // down.
    if (now != made)
      return ScriptRunner::Result{false, std::to_string(now - made) + " sprite rasters or shadow images were made"};
    return ScriptRunner::Result{};
  });
  tour.LoadText(kTour, "tour");
  // The commands hold references to the renderer, the world and the counter, so the tour has to
  // run while these locals live.
  ASSERT_EQ(host.Run(tour), 0) << tour.Failure();
}

}  // namespace
