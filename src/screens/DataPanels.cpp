// SPDX-License-Identifier: Apache-2.0
#include "screens/DataPanels.h"

#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "report/DataActions.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"

using namespace kit;

namespace {

// Margin between a dialog card's edge and its contents; the content width is the card's width less
// twice this.
constexpr float kInset = 40.0f;
// Used both for the row itself and for the list's cell size, so that the two agree.
constexpr float kRowHeight = 112.0f;

// Ties a button to a method that takes no arguments. The target is held weakly, so a tap after it
// is destroyed does nothing.
template <class T>
void OnTap(Button& button, T* target, void (T::*method)()) {
  Weak<T> ref(target);
  button.AddOnClick([ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  });
}

// One backup in the list: its date and the children it holds; index -1 is the line shown
// when there is none.
Button& BackupRow(Node& list, int index, const std::string& title, const std::string& detail) {
  const float width = kCardWidth - 2 * kInset;
  Node& row = list.AddChild(index < 0 ? "backup-none" : "backup-row-" + std::to_string(index));
  row.SetRect(TopLeft(0, 0, width, kRowHeight));
  Image& bg = Panel(row, Theme::field, 22.0f);
  Button& button = row.Add<Button>();
  button.SetColors(Tint());
  button.SetTargetGraphic(bg);
  WithClickSound(button);
  // The two lines take 12 to 56 and 58 to 98 of the row's 112, and each is cut with an ellipsis
  // rather than wrapped into the other.
  Text& when = Label(row, "backup-date", TopLeft(24, 12, width - 48, 44), title, Theme::bodySize, Theme::textPrimary,
                     index < 0 ? FontWeight::Regular : FontWeight::SemiBold);
  when.SetEllipsize(true);
  Text& who =
      Label(row, "backup-children", TopLeft(24, 58, width - 48, 40), detail, Theme::captionSize, Theme::textSecondary);
  who.SetEllipsize(true);
  return button;
}

// Builds the empty list of backups and hands DataActions what it needs to fill and show it: the
// panel, the node for the rows and the row builder. The panel starts hidden.
void BuildRestorePanel(Node& panels, DataActions& actions) {
  Node& overlay = panels.AddChild("restore-panel");
  const float height = 1000.0f;
  Node& card = Dialog(overlay, 140, height);
  const float width = kCardWidth - 2 * kInset;
  Label(card, "restore-title", TopLeft(kInset, 36, width, 60), TextKeys::restoreTitle, Theme::headingSize,
        Theme::textPrimary, FontWeight::Bold);
  Node& viewport = card.AddChild("backup-scroll");
  // From the top: 112 for the title. From the bottom: a margin of 40, the close button and a gap
  // of 32. The list scrolls in what is left.
  viewport.SetRect(TopLeft(kInset, 112, width, height - 112 - 40 - Theme::touchHeight - 32));
  Node& content = ScrollList(viewport, "backup-list", {width, kRowHeight}, 16.0f).content;
  Button& close =
      PillButton(card, "restore-close", TopLeft(kInset, height - 40 - Theme::touchHeight, width, Theme::touchHeight),
                 TextKeys::close, Theme::field, Theme::textSecondary);
  close.SetBackKey(true);
  Weak<Node> ref(&overlay);
  // Closing only hides the panel; its nodes stay, so the references in DataActions remain good for
  // the next time.
  close.AddOnClick([ref] {
    if (ref) ref->SetActive(false);
  });
  actions.restorePanel = Weak<Node>(&overlay);
  actions.restoreList = Weak<Node>(&content);
  actions.rowBuilder = BackupRow;
  overlay.SetActive(false);
}

// The question asked before a restore. Its text starts empty and is written through confirmText,
// as it names the chosen backup.
void BuildConfirmPanel(Node& panels, DataActions& actions) {
  Node& overlay = panels.AddChild("restore-confirm-panel");
  const float height = 460.0f;
  Node& card = Dialog(overlay, 380, height);
  const float width = kCardWidth - 2 * kInset;
  Label(card, "restore-confirm-title", TopLeft(kInset, 36, width, 56), TextKeys::restoreTitle, Theme::headingSize,
        Theme::textPrimary, FontWeight::Bold);
  Text& text =
      Label(card, "restore-confirm-text", TopLeft(kInset, 104, width, 200), "", Theme::bodySize, Theme::textSecondary);
  text.SetWrap(true);
  text.SetVerticalAlign(VerticalAlign::Top);
  // Two equal buttons with a gap of 24 between them.
  const float w = (width - 24) / 2;
  Button& cancel =
      PillButton(card, "restore-cancel", TopLeft(kInset, height - 40 - Theme::touchHeight, w, Theme::touchHeight),
                 TextKeys::cancel, Theme::field, Theme::textSecondary);
  // The back key answers as cancel, so leaving the question does not start a restore.
  cancel.SetBackKey(true);
  Button& confirm = PillButton(card, "restore-confirm",
                               TopLeft(kInset + w + 24, height - 40 - Theme::touchHeight, w, Theme::touchHeight),
                               TextKeys::restore, Theme::error, Theme::onAccent);
  OnTap(cancel, &actions, &DataActions::CancelRestore);
  OnTap(confirm, &actions, &DataActions::ConfirmRestore);
  actions.confirmPanel = Weak<Node>(&overlay);
  actions.confirmText = Weak<Text>(&text);
  overlay.SetActive(false);
}

}  // namespace

// DataActions lives on the card, while its two panels hang under `panels`. It refers to them and
// to the status line weakly, so either side may be destroyed first.
DataActions& BuildDataControls(Node& card, Node& panels, float y, float x, float width) {
  DataActions& actions = card.Add<DataActions>();
  // One row of three, in a smaller size so that the longer Romanian words fit.
  constexpr float kTextSize = Theme::bodySize - 4;
  // Three pills with two gaps of 16. A width of 632 gives pills of 200 at x, x + 216 and x + 432,
  // ending exactly at x + 632.
  const float w = (width - 2 * 16) / 3;
  // Makes one of the three pills. The label starts empty and gets its text from the key right
  // after.
  auto pill = [&](const char* name, float left, TextKey key, Color background, Color text) -> Button& {
    Button& b = Pill(card, name, TopLeft(left, y, w, Theme::touchHeight), "", background, text, kTextSize);
    Translate(ButtonLabel(b), key);
    WithClickSound(b);
    return b;
  };
  Button& exportButton = pill("export", x, TextKeys::exportData, AppTheme::movement, Theme::onAccent);
  Button& backup = pill("backup", x + w + 16, TextKeys::backUp, AppTheme::movement, Theme::onAccent);
  Button& restore = pill("restore", x + 2 * (w + 16), TextKeys::restore, Theme::field, Theme::textSecondary);
  Text& status = Label(card, "data-status", TopLeft(x, y + Theme::touchHeight + 12, width, 72), "", Theme::captionSize,
                       Theme::textSecondary);
  // A message can be a whole sentence, so it wraps, starting from the top of its box just below
  // the buttons.
  status.SetWrap(true);
  status.SetVerticalAlign(VerticalAlign::Top);
  actions.status = Weak<Text>(&status);
  OnTap(exportButton, &actions, &DataActions::Export);
  OnTap(backup, &actions, &DataActions::BackUp);
  // OnTap does not fit here: ShowBackups takes a parameter, and its default value cannot be used
  // through a method pointer. Called without one, it reports on `status`.
  restore.AddOnClick([ref = Weak<DataActions>(&actions)] {
    if (ref) ref->ShowBackups();
  });
  // Both builders fill in fields of `actions`, so they run before it is returned to callers that
  // may open the list themselves.
  BuildRestorePanel(panels, actions);
  BuildConfirmPanel(panels, actions);
  return actions;
}
