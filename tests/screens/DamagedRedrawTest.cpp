// SPDX-License-Identifier: Apache-2.0
// Drawing only what changed gives the same picture as drawing everything: a tour of every
// screen, compared with a full redraw after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

// Walks one script through the app while two renderers draw the same world: one attached to it
// that repaints only what changed, and one with damage tracking off that is called by hand at each
// `compare`. The two pictures may differ by one level of 255 at most. The test's own `type`
// command also marks that a character was typed, so that the next command can note how much was
// repainted. Steps build on each other, as a child has to be saved before its row can be tapped,
// so a step moved or removed can break those after it.
const char* const kTour = R"(
wait 2.2
compare
tap #disclaimer-ok
frames 2
compare
tap #add-child
frames 20
compare
tap #child-name
type "A"
compare
type "n"
type "a"
compare
key Backspace
compare
tap #child-birth-date
frames 2
compare
pick-date 2026-02-01
frames 2
compare
tap #child-height
type "5"
type "0"
tap #child-weight
type "3,4"
frames 2
compare
tap #child-save
frames 20
compare
key Tab
frames 2
compare
key Tab
frames 2
compare
tapat 120 1190
frames 2
compare
tap #child-row-0
frames 20
compare
tap #open-milestones
frames 30
compare
tap #month-2
frames 40
compare
tap #milestone-18
frames 2
compare
pick-date 2026-03-01
frames 4
compare
drag 360 300 360 700 0.25
frames 60
compare
tap #milestones-back
frames 20
tap #open-growth
frames 20
compare
tap #growth-weight
frames 20
compare
tap #growth-height
frames 20
compare
tap #chart-point-0
frames 2
compare
drag 360 200 360 1000 0.3
frames 60
compare
drag 360 200 360 1000 0.3
frames 60
tap #measurement-add
frames 2
type "55"
tap #measurement-save
frames 20
compare
tap #growth-back
frames 20
tap #back
frames 20
compare
tap #settings
frames 20
compare
tap #opt-metric
frames 10
compare
)";

TEST(DamagedRedraw, MatchesAFullRedrawOnEveryScreen) {
  Services services = Services::ForTests();
  auto* clock = dynamic_cast<FixedClock*>(services.clock.get());
  World world(std::move(services));
  CairoRenderer damaged(world.Files(), world.Log()), full(world.Files(), world.Log());
  // Both need the same background and density, or the pictures would differ for reasons that have
  // nothing to do with damage.
  for (CairoRenderer* r : {&damaged, &full}) {
    r->SetBackground(Theme::background);
    r->SetPixelDensity(1.5f);
  }
  full.SetDamageTracking(false);
  // Only this one follows the world from frame to frame, so an area it failed to repaint stays
  // stale in its picture until a `compare` finds it.
  world.SetRenderer(&damaged);
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  RegisterAppScreens(world);
  world.LoadScreen(ScreenNames::start);

  HeadlessHost host(world, clock, "");
  ScriptRunner tour(world);
  host.AddCommands(tour);
  int compared = 0;
  uint64_t typedPixels = 0;
  // The frames after typed characters: the least of the canvas one of them redrew.
  bool typed = false;
  auto noteTyped = [&] {
    // Zero means nothing measured yet, so the first value replaces it; a plain minimum would stay
    // at zero. Values of 50000 and then 30000 leave 30000.
    if (typed) typedPixels = typedPixels ? std::min(typedPixels, damaged.LastDrawnPixels()) : damaged.LastDrawnPixels();
    typed = false;
  };
  tour.AddCommand("compare", [&](const std::vector<std::string>&) {
    // Takes the pending measurement before the script goes on and later frames replace the last
    // drawn count.
    noteTyped();
    full.Render(world);
    const int difference = PixelDifference(damaged, full);
    ++compared;
    // A negative result fails like a large one; 0 and 1 pass, which leaves room for rounding when
    // edges are blended in parts.
    if (difference < 0 || difference > 1)
      return ScriptRunner::Result{false, "the damaged redraw differs by " + std::to_string(difference) + "/255"};
    return ScriptRunner::Result{};
  });
  tour.AddCommand("type", [&](const std::vector<std::string>& args) {
    noteTyped();
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    // The whole argument goes in as one text event, so "3,4" arrives at once, while the name is
    // typed letter by letter.
    e.text = args.size() > 1 ? args[1] : "";
    world.PushInput(e);
    typed = true;
    return ScriptRunner::Result{true, "", 1};
  });
  tour.LoadText(kTour, "tour");
  ASSERT_EQ(host.Run(tour), 0) << tour.Failure();
  // Without this, a tour that compared nothing would pass.
  EXPECT_GT(compared, 0);
  // A character typed into a field that already shows text redraws the field, not the canvas.
  EXPECT_GT(typedPixels, 0u);
  // The cast comes before the multiplication, so the product is computed in 64 bits. For a canvas
  // of 1080 by 1920 pixels the limit would be 518400.
  EXPECT_LT(typedPixels, static_cast<uint64_t>(damaged.PixelWidth()) * damaged.PixelHeight() / 4);
}

}  // namespace
