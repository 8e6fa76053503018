// SPDX-License-Identifier: Apache-2.0
#include "screens/StartScreen.h"

#include "app/InitialiseScript.h"
#include "app/LoadSceneOnTimer.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engagement/FacebookPost.h"
#include "engagement/RateScript.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "i18n/LanguageManager.h"
#include "screens/CacheWarmUp.h"
#include "screens/EngagementPanels.h"
#include "screens/ScreenKit.h"
#include "screens/ToastView.h"
#include "ui/Breathe.h"
#include "ui/SoundManager.h"

using namespace kit;

// Services and visuals are built in one pass under the same root: the services come first on nodes
// of their own, with the two data services sharing one, and everything drawn for the opening
// screen goes under "start".
void BuildStartScreen(Node& root) {
  // The database service first: the data manager's load needs the file in place.
  Node& data = root.AddChild("DatabaseManager");
  data.Add<SqliteManager>();
  data.Add<DatabaseManager>();
  root.AddChild("LanguageManager").Add<LanguageManager>();
  root.AddChild("SoundManager").Add<SoundManager>();
  root.AddChild("GrowthService").Add<GrowthService>();
  Node& rate = root.AddChild("RateScript");
  rate.SetRect(Rect::Fill());  // its prompt covers the whole canvas
  rate.Add<RateScript>();
  // The rate panel is built on the node that already carries its service and fills the canvas, so
  // the panel has the full area to lay itself out in.
  BuildRatePanel(rate);
  root.AddChild("FacebookPost").Add<FacebookPost>();
  BuildToast(root.AddChild("Toast"));
  root.AddChild("Initialise").Add<InitialiseScript>();
  root.AddChild("StartWait").Add<LoadSceneOnTimer>();

  Node& screen = root.AddChild("start");
  screen.SetRect(Rect::Fill());
  ScreenBackground(screen);
  Node& pebble = screen.AddChild("start-pebble");
  // This size equals the default base size in Breathe, which overwrites the node's size every
  // frame. Changing only the numbers here would last until the first frame; the base size has to
  // change with them.
  pebble.SetRect(Rect::At({0.5f, 0.5f}, {260, 208}, {0, 110}));
  Image& sprite = pebble.Add<Image>();
  sprite.SetSprite("sprites/pebble.svg");
  pebble.Add<Breathe>();
  // Offsets count from the canvas centre with y upwards: the pebble sits 110 above it, the title
  // 60 below and the tagline 126 below.
  Text& name = Label(screen, "start-title", Rect::At({0.5f, 0.5f}, {600, 90}, {0, -60}), TextKeys::appName,
                     Theme::titleSize + 12, Theme::textPrimary, FontWeight::Bold);
  name.SetAlign(TextAlign::Center);
  Text& tagline = Label(screen, "start-tagline", Rect::At({0.5f, 0.5f}, {600, 50}, {0, -126}), TextKeys::tagline,
                        Theme::bodySize, Theme::textSecondary);
  tagline.SetAlign(TextAlign::Center);
  // The warm-up is queued last, when the services and the screen's nodes have been added to the
  // world.
  QueueCacheWarmUp(*root.GetWorld());
}
