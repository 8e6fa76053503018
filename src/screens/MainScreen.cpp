// SPDX-License-Identifier: Apache-2.0
#include "screens/MainScreen.h"

#include <memory>
#include <optional>

#include "app/DisclaimerPop.h"
#include "app/Settings.h"
#include "children/AddBaby.h"
#include "children/CheckText.h"
#include "children/ChildEntry.h"
#include "children/ChildScreen.h"
#include "children/ChildSpawner.h"
#include "children/DeletePanelScript.h"
#include "children/MenuList.h"
#include "children/OpenCalendar.h"
#include "children/SelectChild.h"
#include "data/BackupFolder.h"
#include "data/ChildProfile.h"
#include "data/DatabaseManager.h"
#include "data/StoredDate.h"
#include "engagement/RateScript.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DimAround.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "growth/Plausibility.h"
#include "i18n/AddStringSuffix.h"
#include "i18n/LanguageManager.h"
#include "i18n/PickerTexts.h"
#include "report/DataActions.h"
#include "screens/ChildToggle.h"
#include "screens/DataPanels.h"
#include "screens/EngagementPanels.h"
#include "screens/MeasurementSection.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"
#include "ui/DestroyObject.h"
#include "ui/HiddenWhileOpen.h"
#include "ui/KeepOrChange.h"
#include "ui/SoundManager.h"

using namespace kit;

namespace {

// Builds the main screen's node tree and wires its taps: the children list or its hint, the add
// button, and the panels for settings and the disclaimer above them. The builders hand weak
// references to their nodes to script components, which do the work later, so a tap whose target
// is gone does nothing. The add and edit forms share one builder and are made anew for each
// opening, while the settings and disclaimer panels are built once with the screen and then only
// shown and hidden. The state of the database decides whether the list, a read-only banner or a
// card explaining the problem appears. Panels must stay the later sibling of whatever they should
// cover, because sibling order is drawing order.
constexpr float kRowHeight = 168.0f;
constexpr float kInset = 40.0f;  // from a dialog card's edge to its contents
// The inset is taken off on both sides, so a label or field placed at x = kInset with this width
// ends kInset short of the card's right edge.
constexpr float kFieldWidth = kCardWidth - 2 * kInset;

// Ties a button's tap to a component's method. T is deduced from both the target and the method
// pointer, so the two must name the same class: a method inherited from a base does not compile
// here.
template <class T>
void OnTap(Button& button, T* target, void (T::*method)()) {
  // The button keeps only a weak reference, checked at each tap, because the target may be
  // destroyed before the button is.
  Weak<T> ref(target);
  button.AddOnClick([ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  });
}

// --- the delete confirmation ---

// Names the child it asks about: with several children a parent must see whose data goes.
Node& BuildDeletePanel(Node& parent, const std::string& childName) {
  // Everything hangs under this overlay, script included, so the panel can be removed as one node.
  Node& overlay = parent.AddChild("delete-panel");
  Node& card = Dialog(overlay, 400, 420);
  Label(card, "delete-title", TopLeft(kInset, 40, kFieldWidth, 56), TextKeys::deleteTitle, Theme::headingSize,
        Theme::textPrimary, FontWeight::Bold);
  Text& name = Label(card, "delete-child-name", TopLeft(kInset, 100, kFieldWidth, 52), childName, Theme::bodySize + 4,
                     Theme::error, FontWeight::SemiBold);
  // A long name is cut with an ellipsis on its one line; wrapping would run it into the body text
  // that starts at 160.
  name.SetEllipsize(true);
  Text& body = Label(card, "delete-body", TopLeft(kInset, 160, kFieldWidth, 120), TextKeys::deleteBody, Theme::bodySize,
                     Theme::textSecondary);
  body.SetWrap(true);
  body.SetVerticalAlign(VerticalAlign::Top);
  // Both buttons call this one script, which sits on the overlay rather than on the card.
  DeletePanelScript& script = overlay.Add<DeletePanelScript>();
  // Two equal buttons with a gap of 24 fill the field width. With a kFieldWidth of 560, w is 268:
  // cancel spans 40 to 308 and confirm 332 to 600, which is kInset + 560.
  const float w = (kFieldWidth - 24) / 2;
  Button& cancel = PillButton(card, "delete-cancel", TopLeft(kInset, 292, w, Theme::touchHeight), TextKeys::cancel,
                              Theme::field, Theme::textSecondary);
  // The back key goes to cancel, never to the button that deletes.
  cancel.SetBackKey(true);
  Button& confirm = PillButton(card, "delete-confirm", TopLeft(kInset + w + 24, 292, w, Theme::touchHeight),
                               TextKeys::deleteChild, Theme::error, Theme::onAccent);
  OnTap(cancel, &script, &DeletePanelScript::ClosePanel);
  OnTap(confirm, &script, &DeletePanelScript::DeleteChild);
  return overlay;
}

}  // namespace

// --- one row of the children list ---

Node& BuildChildRow(Node& parent, Weak<Node> panels) {
  // Builds an empty row: the name and age start as "" and the picture has no sprite. ChildEntry
  // receives weak references to them, so it can fill the row in once the child is known.
  Node& row = parent.AddChild("child-row");
  row.SetRect(TopLeft(0, 0, kCardWidth, kRowHeight));
  Image& bg = Panel(row, Theme::card, Theme::cornerRadius, true);
  // The whole row is the button that opens the child, tinting the card behind it; the delete
  // button is a separate child node lying on top.
  Button& open = row.Add<Button>();
  open.SetColors(Tint());
  open.SetTargetGraphic(bg);

  Node& avatar = row.AddChild("avatar");
  avatar.SetRect(TopLeft(32, 28, 112, 112));
  Image& picture = avatar.Add<Image>();
  // The picture takes no taps itself, so a tap on it counts for the row.
  picture.SetRaycastTarget(false);
  // The texts end 16 units short of the delete button, whichever way a name is written.
  const float textWidth = kCardWidth - 32 - 72 - 16 - 176;
  Text& name =
      Label(row, "name", TopLeft(176, 30, textWidth, 60), "", Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  name.SetEllipsize(true);
  Text& age = Label(row, "age", TopLeft(176, 90, textWidth, 44), "", Theme::bodySize, Theme::textSecondary);

  // Its right edge is 32 from the row's, as the avatar is from the left, and 48 + 72 + 48 makes up
  // the row height of 168, which centres it.
  Button& remove = IconButton(row, "delete", TopLeft(kCardWidth - 32 - 72, 48, 72, 72), "sprites/cross.svg",
                              Color::Hex(0xFBEDEA), false);

  ChildEntry& entry = row.Add<ChildEntry>();
  entry.image = Weak<Image>(&picture);
  entry.childName = Weak<Text>(&name);
  entry.age = Weak<Text>(&age);
  entry.deleteButton = Weak<Node>(&remove.GetNode());
  Weak<Text> nameRef(&name);
  // The name is read when the panel is built, not when the row is: at this point the label is
  // still empty. Should the label be gone by then, the panel is built with an empty name.
  entry.panelTemplate = [nameRef](Node& p) -> Node& {
    return BuildDeletePanel(p, nameRef ? nameRef->GetText() : std::string());
  };
  entry.canvas = panels;
  SelectChild& select = row.Add<SelectChild>();
  OnTap(open, &select, &SelectChild::SwapScene);
  OnTap(remove, &entry, &ChildEntry::DeleteChild);
  return row;
}

// --- the add-child form ---

namespace {

// What one form row hands back to the form's builder. These are plain references into nodes the
// card owns, so they are for use while building; whatever must last longer is stored as a Weak.
struct FormInput {
  InputField& input;
  Image& background;
  Text& caption;
};

// Adds one row at `y`: a caption 32 high, then the field 38 below the row's top, leaving 6 between
// them. The node names derive from `name`, so two rows on a card need different ones. Without a
// placeholder key the field's placeholder is left as TextField made it.
FormInput FormField(Node& card, const std::string& name, float y, TextKey caption,
                    std::optional<TextKey> placeholder = std::nullopt) {
  Text& captionText = Label(card, name + "-caption", TopLeft(kInset, y, kFieldWidth, 32), caption, Theme::captionSize,
                            Theme::textSecondary);
  Field field = TextField(card, name, TopLeft(kInset, y + 38, kFieldWidth, Theme::touchHeight), "");
  if (placeholder) Translate(field.placeholder, *placeholder);
  return {field.input, field.background, captionText};
}

// Writes the unit of the preference `prefsKey` after the caption: `metric` when it is 1.
void WithUnit(Text& caption, const std::string& prefsKey, TextKey metric, TextKey imperial) {
  // The component sits on the caption's own node and gets both units together with the preference
  // key, so the choice between them is its own and not made here.
  AddStringSuffix& suffix = caption.GetNode().Add<AddStringSuffix>();
  suffix.prefsCondition = prefsKey;
  suffix.trueValue = metric.String();
  suffix.falseValue = imperial.String();
}

}  // namespace

namespace {

// The form's card starts below the screen's title and settings button; its rows (a caption
// over a field) follow at a steady pitch.
constexpr float kFormTop = 150.0f;
// Row 0 starts at 100, row 1 at 238 and row 5 at 790. Of the 138 a row takes, the caption and its
// gap use the first 38, which leaves 100 for the field and the space below it.
constexpr float FormRow(int row) { return 100.0f + 138.0f * static_cast<float>(row); }

// Builds the form for a new child or, with `editId` of 0 or more, for a stored one. Both get the
// same fields and the same AddBaby script; editing then hides the measurement rows and fills in
// what is stored. A null `reload` leaves the script's own screen to reload untouched. Returns the
// overlay, so that a caller can add components that live as long as the form.
Node& BuildChildForm(Node& panels, int editId, const char* reload) {
  const bool editing = editId >= 0;
  // Over the screen as it was: only the form is drawn over the last frame.
  const char* panelName = editing ? "edit-child-panel" : "add-child-panel";
  // The overlay comes from the world when `panels` belongs to one; outside a world it is an
  // ordinary child node, and the rest of the form is built the same way on either.
  Node& overlay = panels.GetWorld() ? panels.GetWorld()->AddOverlay(panels, panelName) : panels.AddChild(panelName);
  // Below the screen's title, six rows and the buttons; the card's foot covers the screen's
  // own bottom button.
  // Editing leaves out the two measurement rows: the rows after them move up.
  const int gestationRow = editing ? 3 : 5;
  // The buttons take the row after the last field, 28 lower. For a new child that is FormRow(6) +
  // 28 = 956, for an edit FormRow(4) + 28 = 680, and the card's height follows from it.
  const float buttonsY = FormRow(gestationRow + 1) + 28;
  Node& card = Dialog(overlay, kFormTop, buttonsY + Theme::touchHeight + 36);
  // The form's card covers most of the screen: the dim is blended only where it is seen.
  if (Image* dim = overlay.Get<Image>()) {
    // The order matters: DimAround copies the dim's colour first, and only then is the dim itself
    // made transparent. Swapped, it would copy a colour with an alpha of 0 and the dim would
    // vanish.
    DimAround& around = overlay.Add<DimAround>();
    around.color = dim->GetColor();
    around.opaque = Weak<Node>(card);
    around.cornerRadius = Theme::cornerRadius;
    dim->SetColor(dim->GetColor().WithAlpha(0.0f));  // still takes the taps beside the card
  }
  AddBaby& form = overlay.Add<AddBaby>();
  form.emptyColor = Theme::fieldError;
  // One closer for the whole overlay with two users: the cancel button below calls it directly,
  // and the form script holds it as its destroyScript.
  DestroyObject& close = overlay.Add<DestroyObject>();
  close.obj = Weak<Node>(&overlay);
  form.destroyScript = Weak<DestroyObject>(&close);
  Label(card, "form-title", TopLeft(kInset, 30, kFieldWidth, 60),
        editing ? TextKeys::editChildTitle : TextKeys::newChild, Theme::headingSize + 4, Theme::textPrimary,
        FontWeight::Bold);
  // This is how the script tells an edit from a new child: the save button calls the same method
  // for both.
  form.editId = editId;
  if (reload) form.reloadScreen = reload;
  // The messages are looked up here, as the form is built, in the language in use at that moment.
  form.refusedText = LanguageManager::TextOf(TextKeys::measurementRefused);
  form.futureBirthText = LanguageManager::TextOf(TextKeys::birthInFuture);
  form.birthAfterMeasurementText = LanguageManager::TextOf(TextKeys::birthAfterMeasurement);
  form.gestationText = LanguageManager::TextOf(TextKeys::childGestationRange);
  form.failedText = LanguageManager::TextOf(TextKeys::measurementFailed);
  // A refusal is said on the caption's line, at its right end.
  auto message = [&card](const std::string& name, float y) {
    // The message starts 200 into the caption's line and ends at the field's right edge. It is
    // created empty and cut with an ellipsis when too long, so it stays within the 32 units above
    // the field.
    Text& t = Label(card, name + "-message", TopLeft(kInset + 200, y, kFieldWidth - 200, 32), "", Theme::captionSize,
                    Theme::error, FontWeight::SemiBold);
    t.SetAlign(TextAlign::Right);
    t.SetEllipsize(true);
    return Weak<Text>(&t);
  };

  // The name takes any name a parent types: letters with diacritics, hyphens, apostrophes.
  FormInput name = FormField(card, "child-name", FormRow(0), TextKeys::childNameLabel, TextKeys::childNamePlaceholder);
  name.input.SetCharacterLimit(60);
  form.childName = Weak<InputField>(&name.input);
  // The script holds the field's background as well as its input, so that it can recolour a field;
  // `emptyColor`, set above, is a colour for this.
  form.childImage = Weak<Graphic>(&name.background);

  Label(card, "child-birth-date-caption", TopLeft(kInset, FormRow(1), kFieldWidth, 32), TextKeys::birthDateLabel,
        Theme::captionSize, Theme::textSecondary);
  // The date is a button dressed as a field: a tap opens the calendar and nothing is typed, so
  // there is no free text to parse.
  Node& date = card.AddChild("child-birth-date");
  date.SetRect(TopLeft(kInset, FormRow(1) + 38, kFieldWidth, Theme::touchHeight));
  Image& dateBg = Panel(date, Theme::field, 22.0f);
  Button& dateButton = date.Add<Button>();
  dateButton.SetColors(Tint());
  dateButton.SetTargetGraphic(dateBg);
  Rect inner = Rect::Fill();
  // A negative size on a filling rect shrinks it: the text area is 56 narrower than the field and
  // just as high.
  inner.size = {-56.0f, 0.0f};
  Text& datePlaceholder = Label(date, "child-birth-date-placeholder", inner, TextKeys::pickDate, Theme::bodySize,
                                Theme::textSecondary.WithAlpha(0.7f));
  Text& dateText = Label(date, "child-birth-date-text", inner, "");
  // The stored form the form saves; never shown.
  Text& dateValue = Label(date, "child-birth-date-value", inner, "");
  dateValue.GetNode().SetActive(false);
  Node& calendarIcon = date.AddChild("child-birth-date-icon");
  calendarIcon.SetRect(Rect::At({1.0f, 0.5f}, {48, 48}, {-48, 0}));
  calendarIcon.Add<Image>().SetSprite("sprites/calendar.svg");
  OpenCalendar& calendar = date.Add<OpenCalendar>();
  // The calendar is given two texts, the hidden stored form and the one shown. The form's
  // `dateOfBirth` below points to the same hidden text, so what is saved does not depend on how
  // the date is displayed.
  calendar.dateText = Weak<Text>(&dateValue);
  calendar.shownText = Weak<Text>(&dateText);
  calendar.placeHolder = Weak<Node>(&datePlaceholder.GetNode());
  OnTap(dateButton, &calendar, &OpenCalendar::OnClick);
  form.dateOfBirth = Weak<Text>(&dateValue);
  form.birthImage = Weak<Graphic>(&dateBg);
  form.birthMessage = message("child-birth-date", FormRow(1));

  Label(card, "child-sex-caption", TopLeft(kInset, FormRow(2), kFieldWidth, 32), TextKeys::sexLabel, Theme::captionSize,
        Theme::textSecondary);
  // Boy is the left side and girl the right. The edit branch below relies on this order when it
  // sets the toggle from the stored value.
  CheckText& sex = BuildChildToggle(
      card, "child-sex", TopLeft(kInset, FormRow(2) + 38, kFieldWidth, Theme::touchHeight),
      {"sex-boy", TextKeys::boy, "", AppTheme::boy}, {"sex-girl", TextKeys::girl, "", AppTheme::girl}, "sex");
  form.sex = Weak<CheckText>(&sex);

  // Rows 3 and 4 are built for an edit too and hidden further down, so the script's references to
  // them are filled in either way.
  FormInput height = FormField(card, "child-height", FormRow(3), TextKeys::childHeightToday);
  WithUnit(height.caption, "options_metric", TextKeys::cm, TextKeys::in);
  height.input.SetContentType(ContentType::DecimalNumber);
  form.height = Weak<InputField>(&height.input);
  form.heightImage = Weak<Graphic>(&height.background);
  form.heightMessage = message("child-height", FormRow(3));

  FormInput weight = FormField(card, "child-weight", FormRow(4), TextKeys::childWeightToday);
  WithUnit(weight.caption, "options_kg", TextKeys::kg, TextKeys::lbs);
  weight.input.SetContentType(ContentType::DecimalNumber);
  form.weight = Weak<InputField>(&weight.input);
  form.weightImage = Weak<Graphic>(&weight.background);
  form.weightMessage = message("child-weight", FormRow(4));

  // Weeks of pregnancy at birth: 40 is on time.
  FormInput gestation = FormField(card, "child-gestation", FormRow(gestationRow), TextKeys::childGestation);
  gestation.input.SetContentType(ContentType::IntegerNumber);
  // Two digits allow up to 99 weeks, so this limits only the length; the message for a number out
  // of range is the `gestationText` given to the script above.
  gestation.input.SetCharacterLimit(2);
  // A new child starts as born at term, so a parent who leaves the field alone saves that. An edit
  // replaces it below when the stored profile can be read.
  gestation.input.SetText(std::to_string(ChildProfile::kTermWeeks));
  form.gestation = Weak<InputField>(&gestation.input);
  form.gestationImage = Weak<Graphic>(&gestation.background);
  form.gestationMessage = message("child-gestation", FormRow(gestationRow));

  // Far outside what children of that age measure: asked before it is kept.
  KeepOrChange& ask = BuildPlausibleQuestion(overlay);
  form.ask = Weak<KeepOrChange>(&ask);
  // Captures nothing and looks the growth service up at each call, so it stays valid whatever
  // happens to the service in between; without one, the check gets a null reference table. Only
  // the column "weight" is checked as weight, anything else as length. True means only the
  // FarOutside verdict, and other verdicts raise no question.
  form.farOutside = [](const std::string& sex, const std::string& column, int ageDays, double metric) {
    const GrowthService* service = GrowthService::instance.Get();
    const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
    return Plausibility::Check(service ? &service->Reference() : nullptr, sex, measure, ageDays, metric) ==
           Plausibility::Verdict::FarOutside;
  };

  // Inputs and captions are hidden separately because they are separate nodes on the card. The
  // gestation row has already taken the place of row 3.
  if (editing) {
    // Only the profile is edited; its measurements have their own list.
    height.input.GetNode().SetActive(false);
    height.caption.GetNode().SetActive(false);
    weight.input.GetNode().SetActive(false);
    weight.caption.GetNode().SetActive(false);
    if (DatabaseManager* data = DatabaseManager::instance.Get()) {
      // Each stored value is applied only if it is there in the expected form. A child not found,
      // a column that holds no text or a date that does not parse leaves that field as the new
      // form has it.
      if (const ResultRowPtr row = ChildScreen::FindChild(editId)) {
        if (const auto* n = std::get_if<std::string>(&row->Get("baby_name"))) name.input.SetText(*n);
        if (const auto* b = std::get_if<std::string>(&row->Get("birth_date")))
          if (const auto born = StoredDate::Parse(*b)) calendar.Write(born->year, born->month, born->day);
        // Only the exact string for the left side selects boy; any other text in the column
        // selects girl.
        if (const auto* x = std::get_if<std::string>(&row->Get("sex"))) sex.Left(*x == CheckText::leftPosString);
      }
      // Read from the profile rather than the row above, so it is filled in even when the row was
      // not found, as long as the database is usable.
      if (data->IsUsable()) gestation.input.SetText(std::to_string(data->Profile(editId).GestationWeeks()));
    }
  }

  // Why the last save failed; hidden until one does.
  Text& saveError =
      Label(card, "save-error", TopLeft(kInset, 1002, kFieldWidth, 72), "", Theme::captionSize, Theme::error);
  saveError.SetWrap(true);
  saveError.GetNode().SetActive(false);
  form.saveError = Weak<Text>(&saveError);

  // Same scheme as the delete panel with a gap of 36: with a kFieldWidth of 560 each button is 262
  // wide, and save starts at 40 + 262 + 36 = 338.
  const float w = (kFieldWidth - 36) / 2;
  Button& cancel = PillButton(card, "child-cancel", TopLeft(kInset, buttonsY, w, Theme::touchHeight), TextKeys::cancel,
                              Theme::field, Theme::textSecondary);
  cancel.SetBackKey(true);
  Button& save = PillButton(card, "child-save", TopLeft(kInset + w + 36, buttonsY, w, Theme::touchHeight),
                            TextKeys::save, Theme::accent, Theme::onAccent);
  OnTap(save, &form, &AddBaby::Add);
  OnTap(cancel, &close, &DestroyObject::OnClick);

  // Done last, with the form complete: the name field is active at once, for an edit as well.
  name.input.Activate();
  return overlay;
}

}  // namespace

// The -1 is what makes it a new child, since any negative id does; the null keeps the script's
// default screen to reload.
Node& BuildAddChildForm(Node& panels) { return BuildChildForm(panels, -1, nullptr); }

// `childId` must be 0 or more: a negative one would silently build the form for a new child.
Node& BuildEditChildForm(Node& panels, int childId, const char* reload) {
  return BuildChildForm(panels, childId, reload);
}

// --- the settings panel ---

namespace {

// Builds the settings panel once, rows first and then the scripts that need them, and leaves it
// hidden unless a language switch asked for it to be open. Returns the data controls' actions,
// because the card for an unusable database opens the list of backups through them.
DataActions& BuildSettingsPanel(Node& panels) {
  // The panel's rows are laid out downwards from 130, but the close button is placed from this
  // height up, 40 above the card's foot. A row added above therefore needs this number raised too.
  constexpr float kHeight = 1138;
  Node& overlay = panels.AddChild("settings-panel");
  Node& card = Dialog(overlay, 60, kHeight);
  Label(card, "settings-title", TopLeft(kInset, 36, kFieldWidth, 60), TextKeys::settings, Theme::headingSize + 4,
        Theme::textPrimary, FontWeight::Bold);
  struct Row {
    const char* id;
    TextKey label;
    TextKey left;
    const char* leftId;
    TextKey right;
    const char* rightId;
    const char* key;
  };
  // The order is relied on below: index 0 is handed to the settings as height, 1 as weight and 2
  // as sound, and index 2 is also the one whose right side is grey, since that side means off.
  const Row rows[] = {
      {"opt-metric", TextKeys::optLength, TextKeys::cm, "unit-cm", TextKeys::in, "unit-in", "options_metric"},
      {"opt-kg", TextKeys::optWeight, TextKeys::kg, "unit-kg", TextKeys::lbs, "unit-lbs", "options_kg"},
      {"opt-sound", TextKeys::optSound, TextKeys::on, "sound-on", TextKeys::off, "sound-off", "options_sound"}};
  CheckText* toggles[3] = {};
  float y = 130;
  // Measured from the right, so the toggles line up kInset from the card's edge whatever the
  // captions' length.
  auto toggleAt = [](float top) { return TopLeft(kCardWidth - kInset - 300, top, 300, Theme::touchHeight); };
  for (int i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    Label(card, std::string(r.id) + "-caption", TopLeft(kInset, y, 300, Theme::touchHeight), r.label,
          Theme::bodySize + 2, Theme::textPrimary, FontWeight::SemiBold);
    toggles[i] = &BuildChildToggle(card, r.id, toggleAt(y), {r.leftId, r.left, "", Theme::accent},
                                   {r.rightId, r.right, "", i == 2 ? Theme::textSecondary : Theme::accent}, r.key);
    y += 120;
  }
  // The language is the app's own choice, not a CheckText toggle; each is named in itself.
  Label(card, "opt-lang-caption", TopLeft(kInset, y, 300, Theme::touchHeight), TextKeys::optLanguage,
        Theme::bodySize + 2, Theme::textPrimary, FontWeight::SemiBold);
  // English is segment 0 and Romanian segment 1. The two callbacks below translate between side
  // and language by these numbers and must change together with them.
  SegmentedControl& language = BuildSegmented(card, "opt-lang", toggleAt(y), {"lang-en", {}, "English", Theme::accent},
                                              {"lang-ro", {}, "Română", Theme::accent});
  y += 120;
  // Why the last setting could not be saved; hidden until one fails.
  Text& saveError =
      Label(card, "save-error", TopLeft(kInset, y - 20, kFieldWidth, 72), "", Theme::captionSize, Theme::error);
  saveError.SetWrap(true);
  saveError.SetVerticalAlign(VerticalAlign::Top);
  saveError.GetNode().SetActive(false);
  y += 60;
  // The three toggles and the settings script share this one line, so a later failure takes the
  // place of an earlier one.
  for (CheckText* toggle : toggles) toggle->saveError = Weak<Text>(&saveError);

  Settings& settings = overlay.Add<Settings>();
  // Needs the loop above to have run: the toggle pointers are null until their rows are built.
  settings.height = toggles[0]->KnobPlacer();
  settings.weight = toggles[1]->KnobPlacer();
  settings.sound = toggles[2]->KnobPlacer();
  settings.updateSound = &SoundManager::UpdateRegistered;
  settings.saveError = Weak<Text>(&saveError);
  Weak<SegmentedControl> languageRef(&language);
  // The settings script uses this to show the language in use, with true for the left side,
  // English.
  settings.language = [languageRef](bool left) {
    if (languageRef) languageRef->SetSelected(left ? 0 : 1);
  };
  Weak<Settings> settingsRef(&settings);
  // The other direction, from a choice on the control to the setting. Any side but 1 means
  // English.
  language.AddOnChange([settingsRef](int side) {
    if (settingsRef) settingsRef->SetLanguage(side == 1 ? "ro" : "en");
  });

  BuildEngagementButtons(card, y + 20, kInset, kFieldWidth);
  DataActions& actions = BuildDataControls(card, panels, y + 20 + Theme::touchHeight + 20, kInset, kFieldWidth);

  Button& close = PillButton(card, "settings-close",
                             TopLeft(kInset, kHeight - 40 - Theme::touchHeight, kFieldWidth, Theme::touchHeight),
                             TextKeys::close, Theme::accent, Theme::onAccent);
  close.SetBackKey(true);
  Weak<Node> ref(&overlay);
  // Closing only hides the panel, and the gear button shows the same one again. Destroying it
  // would leave that button with nothing to open.
  close.AddOnClick([ref] {
    if (ref) ref->SetActive(false);
  });
  // Open again after a language switch built the screen anew; a switch made from the
  // keyboard leaves the keyboard on the language.
  const bool reopen = Settings::TakeReopenRequest();
  overlay.SetActive(reopen);
  // The router is looked up before the conditions are tested, so `panels` must belong to a world
  // even when nothing is reopened. Focus moves only if the focus ring is visible, so a switch made
  // by touch leaves the focus alone.
  if (InputRouter* router = InputRouter::Of(*panels.GetWorld()); reopen && router && router->FocusRingVisible())
    router->Focus(&language);
  return actions;
}

// --- the disclaimer ---

Node& BuildDisclaimer(Node& panels) {
  // Builds the disclaimer hidden; DisclaimerPop, which gets the returned node, is what can show
  // it. The ok button hides it again without destroying it.
  Node& overlay = panels.AddChild("disclaimer-panel");
  Node& card = Dialog(overlay, 240, 780);
  Node& art = card.AddChild("disclaimer-art");
  art.SetRect(TopLeft((kCardWidth - 200) / 2, 40, 200, 160));
  art.Add<Image>().SetSprite("sprites/pebble.svg");
  Text& title = Label(card, "disclaimer-title", TopLeft(kInset, 224, kFieldWidth, 60), TextKeys::disclaimerTitle,
                      Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  title.SetAlign(TextAlign::Center);
  Text& body = Label(card, "disclaimer-body", TopLeft(kInset, 300, kFieldWidth, 320), TextKeys::disclaimerBody,
                     Theme::bodySize, Theme::textSecondary);
  body.SetWrap(true);
  body.SetAlign(TextAlign::Center);
  body.SetVerticalAlign(VerticalAlign::Top);
  Button& ok =
      PillButton(card, "disclaimer-ok", TopLeft(kInset, 780 - 40 - Theme::touchHeight, kFieldWidth, Theme::touchHeight),
                 TextKeys::disclaimerOk, Theme::accent, Theme::onAccent);
  ok.SetBackKey(true);
  Weak<Node> ref(&overlay);
  ok.AddOnClick([ref] {
    if (ref) ref->SetActive(false);
  });
  overlay.SetActive(false);
  return overlay;
}

}  // namespace

// Builds the screen from back to front: list, hint and add button first, then the panels over
// them. The state of the database is looked at after these exist, since it hides some of them and
// slips its own card or banner in beneath the panels.
void BuildMainScreen(Node& root) {
  PickerTexts::Apply();
  Node& screen = root.AddChild("main");
  screen.SetRect(Rect::Fill());
  ScreenBackground(screen);

  Label(screen, "title", TopLeft(Theme::margin, 48, 480, 80), TextKeys::appName, Theme::titleSize + 4,
        Theme::textPrimary, FontWeight::Bold);
  Button& settingsButton =
      IconButton(screen, "settings", TopLeft(720 - Theme::margin - 88, 44, 88, 88), "sprites/gear.svg", Theme::card);

  // The list, while at least one child is stored.
  Node& listGroup = screen.AddChild("children-list");
  listGroup.SetRect(Rect::Fill());
  Label(listGroup, "children-caption", TopLeft(Theme::margin, 150, 600, 52), TextKeys::yourChildren,
        Theme::bodySize + 4, Theme::textSecondary, FontWeight::SemiBold);
  Node& viewport = listGroup.AddChild("children-scroll");
  // Anchored to the foot of the screen: 184 is kept free below, clear of the add button whose top
  // is at 48 + 112 = 160, and 214 above, clear of the caption that ends at 202. On a screen 1280
  // high the list is 1280 - 398 = 882 high.
  Rect vr = Rect::Fill();
  vr.pivot = {0.5f, 0.0f};
  vr.offset = {0.0f, 184.0f};
  vr.size = {0.0f, -(214.0f + 184.0f)};
  viewport.SetRect(vr);
  auto [scroll, content, grid] = ScrollList(viewport, "children-content", {kCardWidth, kRowHeight}, 28.0f);
  scroll.SetCullsContent(true);  // hundreds of rows: only those near the viewport are visited
  grid.SetPadding({Theme::margin, Theme::margin, 0.0f, 32.0f});

  // The hint, while none is.
  Node& emptyGroup = screen.AddChild("children-empty");
  emptyGroup.SetRect(TopLeft(Theme::margin, 250, kCardWidth, 500));
  Panel(emptyGroup, Theme::card, Theme::cornerRadius, true);
  Node& art = emptyGroup.AddChild("empty-art");
  art.SetRect(TopLeft((kCardWidth - 250) / 2, 56, 250, 200));
  art.Add<Image>().SetSprite("sprites/pebble.svg");
  Text& hintTitle = Label(emptyGroup, "empty-title", TopLeft(40, 290, kCardWidth - 80, 56), TextKeys::emptyTitle,
                          Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  hintTitle.SetAlign(TextAlign::Center);
  Text& hint = Label(emptyGroup, "empty-hint", TopLeft(56, 356, kCardWidth - 112, 110), TextKeys::emptyHint,
                     Theme::bodySize, Theme::textSecondary);
  hint.SetWrap(true);
  hint.SetAlign(TextAlign::Center);
  hint.SetVerticalAlign(VerticalAlign::Top);

  Button& add = PillButton(screen, "add-child", BottomLeft(Theme::margin, 48, kCardWidth, 112), TextKeys::addChild,
                           Theme::accent, Theme::onAccent);

  // Panels go above everything else.
  Node& panels = screen.AddChild("panels");
  panels.SetRect(Rect::Fill());
  Weak<Node> panelsRef(&panels);

  ChildSpawner& spawner = content.Add<ChildSpawner>();
  spawner.layoutGroup = Weak<GridLayout>(&grid);
  spawner.contentTransform = Weak<Node>(&content);
  // Rows are made by this function whenever the spawner calls it, so the panels are held weakly
  // and passed on to each row for its delete panel.
  spawner.rowTemplate = [panelsRef](Node& parent) -> Node& { return BuildChildRow(parent, panelsRef); };

  // Gets both groups, the hint and the list, so that one script decides which of them is seen.
  MenuList& menu = screen.Add<MenuList>();
  menu.emptyList = {Weak<Node>(&emptyGroup)};
  menu.list = {Weak<Node>(&listGroup)};

  // The settings first: the card below opens their list of backups.
  DataActions& dataActions = BuildSettingsPanel(panels);

  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!DatabaseManager::ServiceUsable()) {
    // Nothing can be stored: say so, why, and that the file is kept, rather than show an
    // empty list.
    emptyGroup.SetActive(false);
    listGroup.SetActive(false);
    add.GetNode().SetActive(false);
    Node& problem = screen.AddChild("data-unusable");
    problem.SetRect(TopLeft(Theme::margin, 250, kCardWidth, 520));
    Panel(problem, Theme::card, Theme::cornerRadius, true);
    const auto T = [](TextKey key) { return LanguageManager::TextOf(key); };
    std::string why = T(TextKeys::dataUnusable);
    // With no database manager at all the problem counts as missing, which is also what the
    // default case below says for any kind not listed.
    const auto kind = data ? data->Problem() : DatabaseHandle::Problem::Missing;
    why += " ";
    switch (kind) {
      case DatabaseHandle::Problem::NoPermission:
        why += T(TextKeys::dataNoPermission);
        break;
      case DatabaseHandle::Problem::NotPebblory:
        why += T(TextKeys::dataNotPebblory);
        break;
      case DatabaseHandle::Problem::Damaged:
        why += T(TextKeys::dataDamaged);
        break;
      default:
        why += T(TextKeys::dataMissing);
    }
    // The promise that the file is kept, with its path, is made only where there is a file: not
    // when it is missing and not without a manager.
    if (data && kind != DatabaseHandle::Problem::Missing) why += " " + T(TextKeys::dataKept) + data->DataPath();
    Text& message = Label(problem, "data-unusable-text", TopLeft(48, 40, kCardWidth - 96, 300), why,
                          Theme::bodySize + 2, Theme::error, FontWeight::SemiBold);
    message.SetWrap(true);
    message.SetAlign(TextAlign::Center);
    // Starting empty is offered under the same condition as the path above: there must be a file
    // that stands in the way.
    if (data && kind != DatabaseHandle::Problem::Missing) {
      Button& empty = PillButton(problem, "start-empty", TopLeft(48, 380, kCardWidth - 96, Theme::touchHeight),
                                 TextKeys::startEmpty, Theme::accent, Theme::onAccent);
      World* world = screen.GetWorld();
      // The screen is loaded again only after StartEmpty succeeds, and the new build then checks
      // the database afresh. If it fails, the card stays as it is.
      empty.AddOnClick([world] {
        DatabaseManager* manager = DatabaseManager::instance.Get();
        if (manager && manager->StartEmpty() && world) world->LoadScreen("Main");
      });
    }
    // A backup in the folder can take the file's place instead (it is moved aside the same way).
    if (!BackupFolder(dataActions.Folder()).List().empty()) {
      Button& restore = PillButton(problem, "restore-backup", TopLeft(48, 492, kCardWidth - 96, Theme::touchHeight),
                                   TextKeys::restoreTitle, Theme::field, Theme::textPrimary);
      // A backup refused is said on the card, which stays.
      Text& status =
          Label(problem, "restore-status", TopLeft(48, 600, kCardWidth - 96, 72), "", Theme::captionSize, Theme::error);
      status.SetWrap(true);
      status.SetAlign(TextAlign::Center);
      status.GetNode().SetActive(false);
      Weak<DataActions> actionsRef(&dataActions);
      // The status text goes along with the request, so that a refusal can be written on this card
      // rather than in the settings panel, which is hidden.
      restore.AddOnClick([actionsRef, said = Weak<Text>(&status)] {
        if (actionsRef) actionsRef->ShowBackups(said);
      });
      // The card grows from 520 to 700 to hold the second button at 492 and the status text, which
      // ends at 600 + 72 = 672.
      problem.SetRect(TopLeft(Theme::margin, 250, kCardWidth, 700));
    }
    // The card was added after the panels and would be drawn over them. Taking their index pushes
    // them one place up, so the list of backups opens above the card.
    problem.SetSiblingIndex(panels.SiblingIndex());
  } else if (data->IsReadOnly()) {
    Node& banner = screen.AddChild("data-read-only");
    banner.SetRect(TopLeft(Theme::margin, 150, kCardWidth, 96));
    Panel(banner, Theme::card, Theme::cornerRadius);
    Text& message = Label(banner, "data-read-only-text", TopLeft(24, 8, kCardWidth - 48, 80),
                          LanguageManager::TextOf(TextKeys::dataReadOnly) + " (" + data->ReadOnlyReason() + ")",
                          Theme::captionSize, Theme::error);
    message.SetWrap(true);
    // A child cannot be stored in a read-only file, so the button goes, while the list stays for
    // reading.
    add.GetNode().SetActive(false);
    banner.SetSiblingIndex(panels.SiblingIndex());  // under the panels: it must not cover the settings
  }

  Weak<Node> addRef(&add.GetNode());
  // The form is built on each tap and not kept, so every opening starts with fresh fields.
  add.AddOnClick([panelsRef, addRef] {
    if (!panelsRef) return;
    // The dim over the screen is see-through: the button would show below the form's card.
    BuildAddChildForm(*panelsRef).Add<HiddenWhileOpen>().covered = addRef;
  });

  // Found by name, so this string must match the one BuildSettingsPanel gives its overlay; with a
  // mismatch the gear button would do nothing.
  Weak<Node> settingsPanel(panels.Find("settings-panel"));
  settingsButton.AddOnClick([settingsPanel] {
    if (settingsPanel) settingsPanel->SetActive(true);
  });

  // Built after the settings panel, so it lies above it should both be open.
  Node& disclaimer = BuildDisclaimer(panels);
  screen.Add<DisclaimerPop>().disclaimer = Weak<Node>(&disclaimer);
  SaveErrorBanner(screen);  // a removal that fails is said here

  // The rate prompt lives on the run-long rate service, built before this screen: it must
  // stay drawn above it.
  if (RateScript* rate = RateScript::instance.Get()) rate->GetNode().SetAsLastSibling();
}
