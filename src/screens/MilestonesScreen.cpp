// SPDX-License-Identifier: Apache-2.0
#include "screens/MilestonesScreen.h"

#include <string>

#include "children/ChildScreen.h"
#include "children/CorrectedAge.h"
#include "data/ChildAge.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "i18n/NameSetter.h"
#include "milestones/AchievementCategory.h"
#include "milestones/AchievementEntry.h"
#include "milestones/CheckBoxAchievement.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/GenerateCategories.h"
#include "milestones/MonthRowLook.h"
#include "milestones/OpenAtMonth.h"
#include "milestones/PinClick.h"
#include "milestones/ScrollContentExpandable.h"
#include "milestones/ToggleClick.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"
#include "ui/FlipUiElement.h"
#include "ui/ScreenNames.h"

using namespace kit;

namespace {

// Builds the milestones screen: a scrolling list of month rows that open to show their milestones,
// and a slim header that stands in for an open row scrolled out of sight. MonthRow makes the parts
// common to both, and BuildMonthRow adds the holder and toggle that only list rows have. The
// screen itself creates no months: it gives GenerateCategories a row template, and each row
// carries a template for its entries, filled by FillEntry. The scroll view, expandable list,
// header and builder are created in that order because each is wired to ones before it.
// OpenAtMonth finally receives the child's age in months.
constexpr float kHeaderHeight = 168.0f;  // back button and name above the list
constexpr float kMonthHeight = 168.0f;   // a closed month row; a third of it when open
constexpr float kMonthGap = 24.0f;
constexpr float kEntryHeight = 208.0f;  // a milestone row, with the gap below its card
constexpr float kListWidth = kCardWidth;
constexpr float kEntryInset = 24.0f;  // milestone cards sit a little in from the month rows
constexpr float kRing = 112.0f;
constexpr const char* kSprites = "sprites/milestones/";

std::string Sprite(const char* name) { return std::string(kSprites) + name; }

// On the parent's top edge, stretched across its width.
Rect TopRow(float height) {
  // Anchors and pivot all lie on the top edge, so `height` extends downwards. Between x anchors 0
  // and 1 a size.x of 0 means the parent's full width; callers make the row narrower by setting it
  // negative.
  Rect r;
  r.anchorMin = {0.0f, 1.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.pivot = {0.5f, 1.0f};
  r.size = {0.0f, height};
  return r;
}

// From the parent's left edge at x, stretched over its height less `inset` on both ends.
Rect LeftBand(float x, float width, float inset) {
  Rect r;
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {0.0f, 1.0f};
  r.pivot = {0.0f, 0.5f};
  // The height is relative to the parent: an inset of 10 in a row 168 high gives 168 - 20 = 148.
  r.size = {width, -2 * inset};
  r.offset = {x, 0.0f};
  return r;
}

ColorBlock RowTint() {
  ColorBlock c = Tint();
  c.fadeDuration = 0.08f;
  return c;
}

// The parts of a month row shared by the list's rows and the pinned header.
AchievementCategory& MonthRow(Node& row, bool pinnedHeader) {
  Image& card = Panel(row, Theme::card, pinnedHeader ? 22.0f : Theme::cornerRadius, true);
  Button& button = row.Add<Button>();
  button.SetColors(RowTint());
  button.SetTargetGraphic(card);

  AchievementCategory& c = row.Add<AchievementCategory>();
  // Tells the component which of the two kinds of row it serves; the parts made below are the same
  // for both, apart from the title's size.
  c.pinned = pinnedHeader;
  Node& strip = row.AddChild("strip");
  strip.SetRect(LeftBand(0.0f, 10.0f, 0.0f));
  Image& stripImage = Panel(strip, Theme::accent, 5.0f);
  stripImage.SetRaycastTarget(false);

  Node& titleNode = row.AddChild("title");
  // Leaves 48 free on the left and 200 on the right for the ring and the arrow. A longer title is
  // cut with an ellipsis instead of running into them.
  Rect title = LeftBand(48.0f, kListWidth - 48.0f - 200.0f, 0.0f);
  titleNode.SetRect(title);
  Text& titleText = titleNode.Add<Text>();
  titleText.SetFontSize(pinnedHeader ? Theme::bodySize + 2 : Theme::headingSize);
  titleText.SetWeight(FontWeight::SemiBold);
  titleText.SetColor(Theme::textPrimary);
  titleText.SetEllipsize(true);
  c.text = Weak<Text>(titleText);

  Node& ring = row.AddChild("ring");
  ring.SetRect(Rect::At({1.0f, 0.5f}, {kRing, kRing}, {-72.0f, 0.0f}));
  Image& track = ring.Add<Image>();
  track.SetSprite(Sprite("ring-track.svg"));
  track.SetColor(Theme::divider);
  // The fill is a child stretched over the track, so both rings always have the same size. The
  // track stays whole while the fill is drawn radially, starting from nothing to match the "0%"
  // below.
  Node& fillNode = ring.AddChild("fill");
  fillNode.SetRect(Rect::Fill());
  Image& fill = fillNode.Add<Image>();
  fill.SetSprite(Sprite("ring.svg"));
  fill.SetFillMethod(FillMethod::Radial);
  fill.SetFillAmount(0.0f);
  c.image = Weak<Image>(fill);
  c.circle = Weak<Image>(track);

  Node& percentNode = row.AddChild("percent");
  Text& percent = percentNode.Add<Text>();
  percent.SetText("0%");
  c.percent = Weak<Text>(percent);

  Node& arrow = row.AddChild("arrow");
  arrow.SetRect(Rect::At({1.0f, 0.5f}, {36.0f, 36.0f}, {-30.0f, 0.0f}));
  Image& arrowImage = arrow.Add<Image>();
  arrowImage.SetSprite(Sprite("chevron.svg"));
  arrowImage.SetRaycastTarget(false);
  FlipUiElement& flip = arrow.Add<FlipUiElement>();
  // The flip acts on the arrow's own node, vertically, so the one chevron picture serves both
  // directions.
  flip.target = Weak<Node>(arrow);
  flip.vertical = true;

  // Receives several parts that AchievementCategory holds as well, such as the fill and the
  // percentage. A part replaced here has to be handed to both components.
  MonthRowLook& look = row.Add<MonthRowLook>();
  look.closedHeight = kMonthHeight;
  look.ring = Weak<Node>(ring);
  look.percent = Weak<Text>(percent);
  look.fill = Weak<Image>(fill);
  look.strip = Weak<Image>(stripImage);
  look.arrow = Weak<Image>(arrowImage);
  look.arrowNormal = Sprite("chevron.svg");
  look.arrowFlipped = look.arrowNormal;  // the renderer mirrors it when the row flips it

  // Pictures and colours form two parallel lists in the order social, language, thinking,
  // movement. Reordering one without the other would give a category the wrong colour.
  const char* pictures[] = {"social.svg", "language.svg", "thinking.svg", "movement.svg"};
  for (const char* p : pictures) c.categorySprite.push_back(Sprite(p));
  c.categoryColor = {AppTheme::social, AppTheme::language, AppTheme::thinking, AppTheme::movement};
  return c;
}

// One milestone: picture, category, text, completion date and the check box.
void FillEntry(Node& row) {
  AchievementEntry& entry = row.Add<AchievementEntry>();
  // Taps on the card belong to the milestone, not to the month row around it.
  row.Add<Button>();

  Node& card = row.AddChild("card");
  Rect cardRect = Rect::Fill();
  // With the pivot in the top right corner, the reduced size is taken from the left and the
  // bottom. In an entry 208 high the card is 192 high, leaving the gap of 16 below it and the
  // inset of 24 at its left.
  cardRect.pivot = {1.0f, 1.0f};
  cardRect.size = {-kEntryInset, -16.0f};
  card.SetRect(cardRect);
  Panel(card, Theme::card, 24.0f, true);
  const float textX = 112.0f;
  // The card's width, less the 112 before the text and 120 kept for the check box on the right.
  const float textWidth = kListWidth - kEntryInset - textX - 120.0f;

  Node& picture = card.AddChild("picture");
  picture.SetRect(Rect::At({0.0f, 0.5f}, {68.0f, 68.0f}, {24.0f, 0.0f}));
  Image& pictureImage = picture.Add<Image>();
  pictureImage.SetRaycastTarget(false);
  entry.categoryImage = Weak<Image>(pictureImage);

  Text& category = Label(card, "category", TopLeft(textX, 18, textWidth, 32), "", Theme::captionSize,
                         Theme::textSecondary, FontWeight::Bold);
  category.SetEllipsize(true);
  entry.categoryText = Weak<Text>(category);
  Text& main = Label(card, "text", TopLeft(textX, 50, textWidth, 100), "", Theme::bodySize - 2);
  main.SetWrap(true);
  // Three lines share the band from 50 to 150, which ends just above the date at 152; longer text
  // is shortened with an ellipsis.
  main.SetMaxLines(3);
  main.SetEllipsize(true);
  main.SetVerticalAlign(VerticalAlign::Top);
  entry.mainText = Weak<Text>(main);
  Text& title = Label(card, "title", TopLeft(textX, 0, textWidth, 10), "", Theme::captionSize);
  title.GetNode().SetActive(false);  // every row's title reads the same placeholder
  entry.title = Weak<Text>(title);
  // Made before the check box because CheckBoxClick takes it as its text, and CheckBoxAchievement
  // receives the same label further down. It starts hidden, as the box starts unchecked.
  Text& date = Label(card, "date", TopLeft(textX, 152, textWidth, 30), "", Theme::captionSize, Theme::textSecondary);
  date.GetNode().SetActive(false);

  Node& boxNode = card.AddChild("box");
  boxNode.SetRect(Rect::At({1.0f, 0.5f}, {Theme::touchHeight, Theme::touchHeight}, {-24.0f, 0.0f}));
  Image& hit = boxNode.Add<Image>();
  // Fully transparent, but it spans the whole touch-height square. The visible mark is only 60
  // wide and ignores touches, so taps beside the mark still reach the button.
  hit.SetColor(Theme::card.WithAlpha(0.0f));
  Button& button = boxNode.Add<Button>();
  CheckBoxClick& box = boxNode.Add<CheckBoxClick>();
  Node& mark = boxNode.AddChild("mark");
  mark.SetRect(Rect::At({0.5f, 0.5f}, {60.0f, 60.0f}));
  Image& markImage = mark.Add<Image>();
  markImage.SetRaycastTarget(false);
  box.on = Sprite("box-on.svg");
  box.off = Sprite("box-off.svg");
  box.image = Weak<Image>(markImage);
  box.text = Weak<Text>(date);
  // Called only after the sprites, image and date label are assigned, so the first state is set
  // with all of them in place.
  box.SetIsOn(false);
  // The tint goes to the mark, since on the transparent hit area it would not be seen.
  button.SetTargetGraphic(markImage);
  button.SetColors(RowTint());
  Weak<CheckBoxClick> boxRef(box);
  button.AddOnClick([boxRef] {
    if (CheckBoxClick* b = boxRef.Get()) b->OnClick();
  });
  entry.checkBox = Weak<CheckBoxClick>(box);

  // Links the entry, its check box and its date, so it comes after all three exist.
  CheckBoxAchievement& shown = row.Add<CheckBoxAchievement>();
  shown.entryScript = Weak<AchievementEntry>(entry);
  shown.toggleButton = Weak<CheckBoxClick>(box);
  shown.date = Weak<Text>(date);
}

}  // namespace

void BuildMonthRow(Node& row) {
  AchievementCategory& c = MonthRow(row, false);
  Node& holder = row.AddChild("milestones");
  Rect below = TopRow(0.0f);
  // Moves the anchors to the row's bottom edge while the pivot stays at the top, so the holder
  // hangs below the row and grows downwards. It starts with no height, as it has no entries yet.
  below.anchorMin.y = below.anchorMax.y = 0.0f;
  holder.SetRect(below);
  c.contentHolder = Weak<Node>(holder);
  // The category gets a recipe rather than finished entries; FillEntry supplies the content of
  // each one made from it.
  c.entryTemplate = MakeNodeTemplate("entry", TopRow(kEntryHeight), FillEntry);

  ToggleClick& toggle = row.Add<ToggleClick>();
  toggle.myTransform = Weak<Node>(row);
  toggle.targetTransform = Weak<Node>(holder);
  toggle.script = Weak<AchievementCategory>(c);
  // The arrow, its flip and the row's button all come from the MonthRow call above, so the lookups
  // are used without a null check. Renaming "arrow" there means changing it here and for the
  // pinned header too.
  toggle.flipScript = Weak<FlipUiElement>(row.Find("arrow")->Get<FlipUiElement>());
  Weak<ToggleClick> toggleRef(toggle);
  row.Get<Button>()->AddOnClick([toggleRef] {
    if (ToggleClick* t = toggleRef.Get()) t->OnClick();
  });
}

void BuildMilestonesScreen(Node& root) {
  World& world = *root.GetWorld();
  // The overview loads the chosen child's achievements; loaded here too when arriving otherwise.
  if (DatabaseManager* data = DatabaseManager::instance.Get()) {
    // A loadId of -1 means no child is chosen. With loadId 7 and latestBabyUpdated "7" the data is
    // already there and nothing is loaded; with "3" the achievements of child 7 are loaded before
    // the list is built.
    const int child = world.Prefs().GetInt("loadId");
    if (child != -1 && data->latestBabyUpdated != std::to_string(child) && data->IsUsable())
      data->UpdateAchieved(std::to_string(child));
  }

  Node& screen = root.AddChild("milestones");
  screen.SetRect(Rect::Fill());
  ScreenBackground(screen);

  Button& back =
      IconButton(screen, "milestones-back", TopLeft(Theme::margin, 44, 88, 88), "sprites/back.svg", Theme::card);
  back.SetBackKey(true);
  back.AddOnClick([&world] { world.LoadScreen(ScreenNames::overview); });
  const bool child = world.Prefs().GetInt("loadId") != -1;
  // With a child the name covers 36 to 96 and the caption follows directly at 96. Without one
  // there is no caption, and the name's box, 48 to 128, is centred at 88 like the back button
  // beside it.
  Text& name = Label(screen, "milestones-name", TopLeft(144, child ? 36 : 48, 540, child ? 60 : 80), "",
                     Theme::titleSize, Theme::textPrimary, FontWeight::Bold);
  name.SetEllipsize(true);
  NameSetter& setter = name.GetNode().Add<NameSetter>();
  setter.text = Weak<Text>(name);
  if (child) {
    Label(screen, "milestones-caption", TopLeft(146, 96, 540, 40), TextKeys::achievements, Theme::captionSize + 2,
          Theme::textSecondary);
  }

  // The list fills the screen below the header.
  Node& view = screen.AddChild("milestones-list");
  Rect viewRect = Rect::Fill();
  // The bottom pivot keeps the list's lower edge on the screen's edge, so the whole 168 comes off
  // the top, where the header is.
  viewRect.pivot = {0.5f, 0.0f};
  viewRect.size = {0.0f, -kHeaderHeight};
  view.SetRect(viewRect);
  ScrollView& scroll = view.Add<ScrollView>();
  Node& content = view.AddChild("milestones-content");
  Rect contentRect = TopRow(0.0f);
  // Narrows the content by one margin on each side, while the scroll view itself keeps the full
  // width.
  contentRect.size.x = -2 * Theme::margin;
  content.SetRect(contentRect);
  scroll.SetContent(content);

  ScrollContentExpandable& list = view.Add<ScrollContentExpandable>();
  list.contentHolder = Weak<Node>(content);
  list.transitionTime = 0.2f;
  list.scrollView = Weak<ScrollView>(scroll);

  // The pinned header lies over the top of the list; shown while an open month's row is
  // scrolled away above it.
  Node& header = screen.AddChild("pinned-header");
  // Starts exactly where the list starts, at 168, and is 168 / 3 = 56 high, the height of an open
  // month row.
  header.SetRect(TopLeft(Theme::margin, kHeaderHeight, kListWidth, kMonthHeight / 3));
  AchievementCategory& pinned = MonthRow(header, true);
  pinned.circle->SetColor(Theme::divider);
  // Mirrored once and for good: the header stands only for an open month, so its arrow never needs
  // the closed position.
  header.Find("arrow")->SetScale({1.0f, -1.0f});
  MonthRowLook& look = *header.Get<MonthRowLook>();
  look.closedHeight = kMonthHeight;  // the header is always slim
  PinClick& pinClick = header.Add<PinClick>();
  Weak<PinClick> pinRef(pinClick);
  header.Get<Button>()->AddOnClick([pinRef] {
    if (PinClick* p = pinRef.Get()) p->OnClick();
  });
  header.SetActive(false);
  // The list gets the header's node, category and click component separately. All three must
  // belong to the same header, or taps and texts would refer to different rows.
  list.targetObject = Weak<Node>(header);
  list.targetCategoryScript = Weak<AchievementCategory>(pinned);
  list.pinClick = Weak<PinClick>(pinClick);

  GenerateCategories& builder = view.AddChild("milestones-builder").Add<GenerateCategories>();
  builder.holder = Weak<Node>(content);
  builder.scrollContent = Weak<ScrollContentExpandable>(list);
  builder.distance = kMonthGap;
  // These colours are in an order of their own and do not run parallel to the category lists in
  // MonthRow.
  builder.colors = {Theme::accent, AppTheme::language, AppTheme::movement, AppTheme::thinking, AppTheme::social};
  builder.rowTemplate = MakeNodeTemplate("month", TopRow(kMonthHeight), BuildMonthRow);

  // The list opens at the month group of the child's age (corrected for a child born early),
  // that row highlighted.
  OpenAtMonth& opener = view.Add<OpenAtMonth>();
  opener.builder = Weak<GenerateCategories>(builder);
  opener.scrollView = Weak<ScrollView>(scroll);
  // The age is set only if the child's row exists, its birth date is stored as text and that date
  // yields an age. If one of these fails, ageMonths keeps its initial value and the screen is
  // still completed.
  if (child)
    if (const ResultRowPtr row = ChildScreen::LoadChild(world.Prefs().GetInt("loadId")))
      if (const auto* birth = std::get_if<std::string>(&row->Get("birth_date")))
        if (const auto age = ChildAge::Of(*birth, world.Clock().Now())) {
          const auto* id = std::get_if<int32_t>(&row->Get("_id"));
          // The correction needs the child's id; if that is not stored as a 32-bit integer, the
          // uncorrected age is used.
          const int days = id ? CorrectedAge::ForFollowUpOf(*id, age->days) : age->days;
          // Integer division drops the remainder: 29 days give 0, 100 days give 3 and 360 days
          // give 12.
          opener.ageMonths = days / 30;  // whole months of 30 days, as the age rule counts them
        }
  SaveErrorBanner(screen);  // a check-off that cannot be stored is said here
}
