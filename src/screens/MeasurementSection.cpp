// SPDX-License-Identifier: Apache-2.0
#include "screens/MeasurementSection.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthSeries.h"
#include "growth/MeasurementEditor.h"
#include "growth/MeasurementRows.h"
#include "i18n/LanguageManager.h"
#include "screens/ScreenKit.h"
#include "ui/KeepOrChange.h"

using namespace kit;

namespace {

// Builds the growth screen's measurement list, the dialog that adds, edits and deletes entries,
// and the question about unlikely values. The question and the editor come first, because the
// editor needs the question, and the add button and rows need the editor. A tapped row goes
// through onOpen to the editor; a refresh goes through onRefreshed to fit, which resizes the card
// and yields the height passed to the caller. The shown kind is stored in both the editor and the
// rows, and show keeps the two in step. Click handlers and callbacks reach their targets through
// Weak references.
constexpr float kInset = 32.0f;
constexpr float kRowHeight = 88.0f;
constexpr int kShownRows = 6;  // the card grows up to this many rows; more scroll with the page
constexpr Color kPercentileColor = Color::Hex(0x5FAF74);

// Calls a member function on each tap for as long as the target lives. The handler holds a Weak
// reference, so a tap arriving after the target is destroyed finds null and does nothing; a
// captured plain reference would dangle.
template <class T>
void OnTap(Button& button, T& target, void (T::*method)()) {
  Weak<T> ref(&target);
  button.AddOnClick([ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  });
}

// Builds one empty line of the list and is handed to MeasurementRows as its rowTemplate. The whole
// row is a single button, whose tint acts on the panel behind the labels.
Node& Row(Node& parent) {
  Node& row = parent.AddChild("measurement-row");
  row.SetRect(TopLeft(0, 0, kCardWidth - 2 * kInset, kRowHeight));
  Image& bg = Panel(row, Theme::field, 20);
  Button& b = row.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(bg);
  Label(row, "row-date", TopLeft(24, 18, 250, 52), "", Theme::bodySize, Theme::textPrimary, FontWeight::SemiBold);
  // This box starts at 250 although the date's box runs to 24 + 250 = 274. The value is
  // right-aligned to 450, so its text enters the shared strip only when it is wider than 176.
  Text& value = Label(row, "row-value", TopLeft(250, 18, 200, 52), "", Theme::bodySize, Theme::textPrimary);
  value.SetAlign(TextAlign::Right);
  Text& pct =
      Label(row, "row-percentile", TopLeft(466, 18, 104, 52), "", Theme::bodySize, kPercentileColor, FontWeight::Bold);
  pct.SetAlign(TextAlign::Right);
  return row;
}

// Reads the preferences at the moment of the call and returns a plain string. Whoever stores the
// result has to call this again when the column changes, as show does.
std::string UnitFor(World& world, const std::string& column) {
  return LanguageManager::TextOf(GrowthSeries::UnitKey(world.Prefs(), column));
}

// What BuildEditor hands back. The reference points at the component on the dialog's overlay, so
// it is valid only while that overlay exists; callbacks that live longer take a Weak instead.
struct Editor {
  MeasurementEditor& editor;
};

// The component is added to the overlay before the widgets, so that buttons can be bound to it as
// they are made; each widget it works with is then handed over as a Weak. `ask` must already be
// built, since it is referenced here.
Editor BuildEditor(Node& dialogs, const std::string& column, std::function<const GrowthStandard*()> reference,
                   KeepOrChange& ask) {
  World& world = *dialogs.GetWorld();
  Node& overlay = dialogs.AddChild("measurement-editor");
  Node& card = Dialog(overlay, 300, 640);
  const float w = kCardWidth - 2 * 40;
  MeasurementEditor& editor = overlay.Add<MeasurementEditor>();
  editor.column = column;
  editor.reference = reference;
  editor.ask = Weak<KeepOrChange>(&ask);
  // These texts are looked up once, while the dialog is built, so a later change of language does
  // not reach them. Of this group, show replaces only unitText.
  editor.addTitle = LanguageManager::TextOf(TextKeys::measurementAddTitle);
  editor.editTitle = LanguageManager::TextOf(TextKeys::measurementEditTitle);
  editor.refusedText = LanguageManager::TextOf(TextKeys::measurementRefused);
  editor.failedText = LanguageManager::TextOf(TextKeys::measurementFailed);
  editor.replacesText = LanguageManager::TextOf(TextKeys::measurementReplaces);
  editor.deleteQuestionText = LanguageManager::TextOf(TextKeys::measurementDeleteQuestion);
  editor.unitText = UnitFor(world, column);

  Text& title = Label(card, "measurement-title", TopLeft(40, 36, w, 60), "", Theme::headingSize + 4, Theme::textPrimary,
                      FontWeight::Bold);
  editor.title = Weak<Text>(&title);

  Label(card, "measurement-value-caption", TopLeft(40, 110, w, 32), TextKeys::measurementValue, Theme::captionSize,
        Theme::textSecondary);
  Node& field = card.AddChild("measurement-value");
  field.SetRect(TopLeft(40, 148, w, Theme::touchHeight));
  Panel(field, Theme::field, 22);
  InputField& input = field.Add<InputField>();
  input.SetContentType(ContentType::DecimalNumber);
  // Eight characters include the decimal separator: 12345.67 just fits.
  input.SetCharacterLimit(8);
  Rect inner = Rect::Fill();
  // A negative size narrows the stretched rect, here to 56 less than the field's width. The date
  // text further down uses the same rect.
  inner.size = {-56.0f, 0.0f};
  Text& typed = Label(field, "measurement-value-text", inner, "");
  input.SetTextComponent(typed);
  // Shares the field with the typed number and keeps to its right end. show finds this label by
  // the name "measurement-value-unit", so renaming it here alone would leave the old unit standing
  // after a switch of kind.
  Text& unit =
      Label(field, "measurement-value-unit", Rect::Fill(), editor.unitText, Theme::bodySize, Theme::textSecondary);
  unit.SetAlign(TextAlign::Right);
  Rect unitRect = Rect::Fill();
  unitRect.size = {-32.0f, 0.0f};
  unit.GetNode().SetRect(unitRect);
  editor.value = Weak<InputField>(&input);

  Label(card, "measurement-date-caption", TopLeft(40, 262, w, 32), TextKeys::measurementDate, Theme::captionSize,
        Theme::textSecondary);
  Node& date = card.AddChild("measurement-date");
  date.SetRect(TopLeft(40, 300, w, Theme::touchHeight));
  Image& dateBg = Panel(date, Theme::field, 22);
  Button& dateButton = date.Add<Button>();
  dateButton.SetColors(Tint());
  dateButton.SetTargetGraphic(dateBg);
  Text& dateText = Label(date, "measurement-date-text", inner, "");
  Node& icon = date.AddChild("measurement-date-icon");
  icon.SetRect(Rect::At({1.0f, 0.5f}, {48, 48}, {-48, 0}));
  icon.Add<Image>().SetSprite("sprites/calendar.svg");
  editor.dateText = Weak<Text>(&dateText);
  OnTap(dateButton, editor, &MeasurementEditor::PickDate);

  Text& message = Label(card, "measurement-message", TopLeft(40, 404, w, 72), "", Theme::captionSize + 2, Theme::error,
                        FontWeight::SemiBold);
  message.SetWrap(true);
  message.SetVerticalAlign(VerticalAlign::Top);
  editor.message = Weak<Text>(&message);
  // Why a save failed, where the message goes: the editor shows one of the two.
  Text& saveError = Label(card, "save-error", TopLeft(40, 404, w, 72), "", Theme::captionSize + 2, Theme::error,
                          FontWeight::SemiBold);
  saveError.SetWrap(true);
  saveError.SetVerticalAlign(VerticalAlign::Top);
  // It occupies exactly the same rectangle as the message above, so with both active the two texts
  // would be drawn over each other.
  saveError.GetNode().SetActive(false);
  editor.saveError = Weak<Text>(&saveError);

  // Three buttons and two gaps of 20 fill the width. With w = 580, each button is (580 - 40) / 3 =
  // 180 wide and they start at 40, 240 and 440; the last one ends at 620 = 40 + w.
  const float third = (w - 2 * 20) / 3;
  Button& cancel = PillButton(card, "measurement-cancel", TopLeft(40, 500, third, Theme::touchHeight), TextKeys::cancel,
                              Theme::field, Theme::textSecondary);
  cancel.SetBackKey(true);
  OnTap(cancel, editor, &MeasurementEditor::Close);
  // The caption borrows the deleteChild text, as the confirming button below does. A wording that
  // mentions a child would therefore appear on measurements too.
  Button& remove = PillButton(card, "measurement-delete", TopLeft(40 + third + 20, 500, third, Theme::touchHeight),
                              TextKeys::deleteChild, Color::Hex(0xFBEDEA), Theme::error);
  OnTap(remove, editor, &MeasurementEditor::AskDelete);
  editor.deleteButton = Weak<Node>(&remove.GetNode());
  Button& save = PillButton(card, "measurement-save", TopLeft(40 + 2 * (third + 20), 500, third, Theme::touchHeight),
                            TextKeys::save, Theme::accent, Theme::onAccent);
  OnTap(save, editor, &MeasurementEditor::Save);

  // The delete confirmation names the date and the value.
  Node& confirm = overlay.AddChild("measurement-delete-panel");
  Node& confirmCard = Dialog(confirm, 420, 380);
  Label(confirmCard, "measurement-delete-title", TopLeft(40, 40, w, 56), TextKeys::measurementDeleteTitle,
        Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  Text& question = Label(confirmCard, "measurement-delete-question", TopLeft(40, 110, w, 120), "", Theme::bodySize,
                         Theme::textSecondary);
  question.SetWrap(true);
  question.SetVerticalAlign(VerticalAlign::Top);
  editor.deleteQuestion = Weak<Text>(&question);
  editor.deletePanel = Weak<Node>(&confirm);
  // Two buttons around a gap of 24: w = 584 gives 280 each, starting at 40 and 344.
  const float half = (w - 24) / 2;
  Button& keep = PillButton(confirmCard, "measurement-delete-cancel", TopLeft(40, 260, half, Theme::touchHeight),
                            TextKeys::cancel, Theme::field, Theme::textSecondary);
  // The confirmation has its own back-key button, bound to CancelDelete, while the one on the card
  // behind it is bound to Close.
  keep.SetBackKey(true);
  OnTap(keep, editor, &MeasurementEditor::CancelDelete);
  Button& gone =
      PillButton(confirmCard, "measurement-delete-confirm", TopLeft(40 + half + 24, 260, half, Theme::touchHeight),
                 TextKeys::deleteChild, Theme::error, Theme::onAccent);
  OnTap(gone, editor, &MeasurementEditor::ConfirmDelete);
  // The confirmation is switched off separately from the overlay, so that activating the overlay
  // for editing does not bring the delete question up with it.
  confirm.SetActive(false);
  overlay.SetActive(false);
  return {editor};
}

}  // namespace

// The component sits on the same node that carries the name "plausible-panel".
// BuildMeasurementSection looks for exactly that pair when it reuses a question, so the two must
// stay together.
KeepOrChange& BuildPlausibleQuestion(Node& dialogs) {
  Node& overlay = dialogs.AddChild("plausible-panel");
  Node& card = Dialog(overlay, 400, 420);
  const float w = kCardWidth - 2 * 40;
  Text& question = Label(card, "plausible-question", TopLeft(40, 44, w, 200), TextKeys::plausibleQuestion,
                         Theme::headingSize - 2, Theme::textPrimary, FontWeight::Bold);
  question.SetWrap(true);
  question.SetVerticalAlign(VerticalAlign::Top);
  KeepOrChange& ask = overlay.Add<KeepOrChange>();
  const float half = (w - 24) / 2;
  Button& change = PillButton(card, "plausible-change", TopLeft(40, 300, half, Theme::touchHeight),
                              TextKeys::plausibleChange, Theme::field, Theme::textPrimary);
  // The back key answers Change, so leaving the question that way does not go through Keep.
  change.SetBackKey(true);
  OnTap(change, ask, &KeepOrChange::Change);
  Button& keep = PillButton(card, "plausible-keep", TopLeft(40 + half + 24, 300, half, Theme::touchHeight),
                            TextKeys::plausibleKeep, Theme::accent, Theme::onAccent);
  OnTap(keep, ask, &KeepOrChange::Keep);
  overlay.SetActive(false);
  return ask;
}

// The nodes belong to `parent` and `dialogs`, and the returned functions hold only Weak references
// to the components on them. They capture the World by plain reference, however, so it must
// outlive the returned section.
MeasurementSection BuildMeasurementSection(Node& parent, Node& dialogs, float top, const std::string& column,
                                           std::function<const GrowthStandard*()> reference,
                                           std::function<void(float height)> onHeight) {
  World& world = *parent.GetWorld();
  KeepOrChange* ask = nullptr;
  // A question already present under `dialogs` is reused. `ask` stays null both when there is no
  // such panel and when the panel lacks the component, and a new question is built in either case.
  if (Node* existing = dialogs.Find("plausible-panel")) ask = existing->Get<KeepOrChange>();
  if (!ask) ask = &BuildPlausibleQuestion(dialogs);
  Editor built = BuildEditor(dialogs, column, reference, *ask);
  MeasurementEditor& editor = built.editor;

  Node& card = parent.AddChild("measurements");
  Panel(card, Theme::card, Theme::cornerRadius, true);
  Label(card, "measurements-title", TopLeft(kInset, 28, 400, 48), TextKeys::measurementsTitle, Theme::headingSize - 2,
        Theme::textPrimary, FontWeight::Bold);
  Button& add = PillButton(card, "measurement-add", TopLeft(kCardWidth - kInset - 340, 20, 340, Theme::touchHeight),
                           TextKeys::measurementAdd, Theme::accent, Theme::onAccent);
  OnTap(add, editor, &MeasurementEditor::OpenNew);

  Node& list = card.AddChild("measurement-rows");
  // Only a starting size, 6 * 100 = 600 high; fit replaces it with the height for the real row
  // count before this function returns.
  list.SetRect(TopLeft(kInset, 120, kCardWidth - 2 * kInset, kShownRows * (kRowHeight + 12)));
  GridLayout& grid = list.Add<GridLayout>();
  grid.SetCellSize({kCardWidth - 2 * kInset, kRowHeight});
  grid.SetSpacing({0.0f, 12.0f});
  grid.SetColumns(1);
  Text& none = Label(card, "measurements-none", TopLeft(kInset, 130, kCardWidth - 2 * kInset, 48),
                     TextKeys::measurementsNone, Theme::bodySize, Theme::textSecondary);
  none.SetWrap(true);

  // Everything the rows need, callbacks included, is assigned before the first Refresh below; a
  // field set after it would miss the first fill.
  MeasurementRows& rows = card.Add<MeasurementRows>();
  rows.column = column;
  rows.content = Weak<Node>(&list);
  rows.rowTemplate = Row;
  rows.reference = reference;
  rows.emptyNote = Weak<Node>(&none.GetNode());
  rows.unitText = UnitFor(world, column);
  Weak<MeasurementEditor> editorRef(&editor);
  rows.onOpen = [editorRef](const Measurement& m) {
    if (editorRef) editorRef->Open(m);
  };

  // The card fits its rows: a few rows are few lines, a long history makes the page scroll.
  auto fit = [cardRef = Weak<Node>(&card), listRef = Weak<Node>(&list), top](int count) {
    // Each row takes 88 + 12 = 100. Three rows give 300 and a card of 120 + 300 + 24 = 444. An
    // empty list counts as one row, which leaves room for the "none" note: the card is then 244
    // high.
    const float rowsHeight = std::max(1, count) * (kRowHeight + 12);
    if (listRef) listRef->SetRect(TopLeft(kInset, 120, kCardWidth - 2 * kInset, rowsHeight));
    if (cardRef) cardRef->SetRect(TopLeft(Theme::margin, top, kCardWidth, 120 + rowsHeight + 24));
    return 120 + rowsHeight + 24;
  };
  // The card is resized first and the caller told afterwards, so whatever it moves in response
  // meets a section that already has its new size. `onHeight` may be empty, which is its default.
  rows.onRefreshed = [fit, onHeight](int count) {
    const float h = fit(count);
    if (onHeight) onHeight(h);
  };
  rows.Refresh();
  // Fits again from the current row count, so the returned height does not depend on onRefreshed
  // having run during the first Refresh.
  const float height = fit(rows.RowCount());

  MeasurementSection section;
  section.height = height;
  Weak<MeasurementRows> rowsRef(&rows);
  // Switches editor and rows together. If only the rows changed, show("weight") would list weights
  // while the editor still worked on heights.
  section.show = [rowsRef, editorRef, &world](const std::string& kind) {
    if (MeasurementEditor* e = editorRef.Get()) {
      e->column = kind;
      e->unitText = UnitFor(world, kind);
      if (Node* u = e->GetNode().Find("measurement-value-unit"))
        if (Text* t = u->Get<Text>()) t->SetText(e->unitText);
    }
    if (MeasurementRows* r = rowsRef.Get()) {
      r->column = kind;
      // Column and unit are both set before Refresh, so the rows are not refilled with one kind's
      // values and the other kind's unit.
      r->unitText = UnitFor(world, kind);
      r->Refresh();
    }
  };
  section.prepare = [rowsRef, &world](const std::string& kind) {
    // Kind and unit travel as arguments instead of being assigned to the rows as in show, so this
    // function does not itself change their column or unitText.
    if (MeasurementRows* r = rowsRef.Get()) r->Prepare(kind, UnitFor(world, kind));
  };
  return section;
}
