/*
 * Both public builders pass an id and a title key to one shared routine, which fills the given
 * root with a full-size background, a back button, a title and a card holding a picture and a
 * short note. The id prefixes the node names, except for the back button, which is "back" on
 * either screen. Leaving goes through the world, which loads "BabyScreen" by name.
 */
#include "screens/PlaceholderScreens.h"

#include <string>

#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/ScreenKit.h"

using namespace kit;

namespace {
void BuildPlaceholder(Node& root, const std::string& id, const std::string& titleKey) {
  World& world = *root.GetWorld();
  Node& screen = root.AddChild(id);
  screen.SetRect(Rect::Fill());
  screen.Add<Image>().SetColor(Theme::background);
  Button& back = IconButton(screen, "back", TopLeft(Theme::margin, 44, 88, 88), "sprites/back.svg", Theme::card);
  back.SetBackKey(true);
  // The capture refers to the World object rather than to a local, so it still holds when the
  // click comes after this function has returned.
  back.AddOnClick([&world] { world.LoadScreen("BabyScreen"); });
  Label(screen, id + "-title", TopLeft(144, 48, 540, 80), Tr(titleKey), Theme::titleSize, Theme::textPrimary,
        FontWeight::Bold);
  Node& card = screen.AddChild(id + "-card");
  card.SetRect(TopLeft(Theme::margin, 200, kCardWidth, 380));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  Node& art = card.AddChild(id + "-art");
  // Half of the width left over centres the 200 wide picture: a card 640 wide would put its left
  // edge at 220. The picture ends at 208, 32 above the note.
  art.SetRect(TopLeft((kCardWidth - 200) / 2, 48, 200, 160));
  art.Add<Image>().SetSprite("sprites/pebble.svg");
  Text& note = Label(card, id + "-note", TopLeft(48, 240, kCardWidth - 96, 100), Tr("comingSoon"), Theme::bodySize,
                     Theme::textSecondary);
  note.SetWrap(true);
  note.SetAlign(TextAlign::Center);
}
}  // namespace

void BuildMilestonesPlaceholder(Node& root) { BuildPlaceholder(root, "milestones", "milestonesButton"); }
void BuildGrowthPlaceholder(Node& root) { BuildPlaceholder(root, "growth", "growthButton"); }
