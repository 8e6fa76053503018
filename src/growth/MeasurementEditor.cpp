// SPDX-License-Identifier: Apache-2.0
#include "growth/MeasurementEditor.h"

#include <exception>

#include "children/SaveError.h"
#include "data/DatabaseError.h"
#include "data/DatabaseManager.h"
#include "data/MeasureKind.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "growth/FollowUp.h"
#include "growth/GrowthSeries.h"
#include "growth/Plausibility.h"
#include "ui/KeepOrChange.h"

namespace {

// Only the first occurrence of the key is filled in; a text without the key comes back unchanged.
std::string Replaced(std::string text, const std::string& key, const std::string& with) {
  const size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), with);
  return text;
}

// Midnight of the current day, so that dates compare as whole days whatever the hour.
LocalDateTime Today(World& world) {
  LocalDateTime t = world.Clock().Now();
  t.hour = t.minute = t.second = t.millisecond = 0;
  return t;
}

}  // namespace

// Shared start of OpenNew and Open. It drops a confirmation or message left from the last opening,
// and must run before ShowDate, whose notice about a replaced measurement it would otherwise
// erase.
void MeasurementEditor::Show() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (Node* panel = deletePanel.Get()) panel->SetActive(false);
  Say("");
}

void MeasurementEditor::OpenNew() {
  // With nothing being edited, ShowDate counts a measurement found on the chosen day as one to be
  // replaced, and Save adds instead of edits.
  editing_.reset();
  date_ = Today(GetWorld());
  Show();
  if (Text* t = title.Get()) t->SetText(addTitle);
  if (Node* d = deleteButton.Get()) d->SetActive(false);
  if (InputField* f = value.Get()) {
    f->SetText("");
    f->Activate();
  }
  ShowDate();
}

void MeasurementEditor::Open(const Measurement& measurement) {
  const auto child = FollowUp::Current();
  const auto date = child ? child->DateAt(measurement.age) : std::nullopt;
  // Leaves before anything is touched: without a child or a date for the stored age, the dialog
  // keeps its earlier state.
  if (!date) return;
  editing_ = measurement;
  date_ = *date;
  Show();
  if (Text* t = title.Get()) t->SetText(editTitle);
  if (Node* d = deleteButton.Get()) d->SetActive(true);
  if (InputField* f = value.Get()) {
    const MeasureKind* kind = MeasureKind::ForColumn(column);
    World& world = GetWorld();
    f->SetText(kind ? MeasurementText::Value(world.Prefs(), world.Numbers(), *kind, measurement.value) : "");
    f->Activate();
  }
  ShowDate();
}

void MeasurementEditor::ShowDate() {
  if (Text* t = dateText.Get()) t->SetText(MeasurementText::Date(GetWorld().Numbers(), date_));
  // A second measurement for one day replaces the first: said before saving.
  const auto child = FollowUp::Current();
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!child || !kind || !data || !data->IsUsable()) return;
  const auto age = child->AgeOn(date_);
  if (!age) return;
  const auto same = data->Measurements(child->child, *kind).AtAge(*age);
  // The edited measurement does not replace itself: editing id 7, a find of id 7 clears the
  // message, while a find of id 9 shows the notice.
  Say(same && (!editing_ || same->id != editing_->id) ? replacesText : "");
}

void MeasurementEditor::PickDate() {
  World& world = GetWorld();
  const auto child = FollowUp::Current();
  // The picker answers later, when the editor may be gone, so the callback holds it weakly.
  Weak<MeasurementEditor> self(this);
  DatePicker& picker = DatePicker::Open(world, date_.year, date_.month, date_.day, [self](int y, int m, int d) {
    if (self) self->SetDate(LocalDateTime{y, m, d});
  });
  const auto birth = child ? child->Birth() : std::nullopt;
  // Without a readable birth date the range starts in 1900; its end is today, the same limit Save
  // checks again.
  picker.SetRange(birth.value_or(LocalDateTime{1900, 1, 1}), Today(world));
}

void MeasurementEditor::SetDate(const LocalDateTime& date) {
  date_ = date;
  ShowDate();
}

void MeasurementEditor::Say(const std::string& text) {
  if (Text* m = message.Get()) m->SetText(text);
  SaveError::Clear(saveError);  // one of the two shows, in the same place
}

// The typed number is tested both as entered and after conversion to metric, because only the
// converted one is stored. Nothing is returned for a missing field, unreadable text or a refused
// value.
std::optional<double> MeasurementEditor::TypedMetric() const {
  const InputField* f = value.Get();
  if (!f) return std::nullopt;
  const auto typed = GetWorld().Numbers().ParseDouble(f->GetText(), true);
  if (!typed || !IsStorableMeasure(*typed)) return std::nullopt;
  const double metric = GrowthSeries::ToMetric(GetWorld().Prefs(), column, *typed);
  if (!IsStorableMeasure(metric)) return std::nullopt;
  return metric;
}

// Applies the change to a freshly fetched list. The missing preconditions throw inside the try, so
// they are reported in the same way as a failing change. Only success closes the dialog and loads
// the screen again; on failure the dialog stays open with its contents.
bool MeasurementEditor::Change(const std::function<void(MeasurementList&)>& change) {
  const auto child = FollowUp::Current();
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  DatabaseManager* data = DatabaseManager::instance.Get();
  try {
    if (!data || !data->IsUsable())
      throw DatabaseError("the database is unusable: " + (data ? data->UnusableReason() : std::string("no service")));
    if (!child || !kind) throw std::runtime_error("no child or no kind of measurement");
    MeasurementList list = data->Measurements(child->child, *kind);
    change(list);
  } catch (const std::exception& e) {
    // Must come before the report: Say also clears the save error, so the other order would wipe
    // the message just written.
    Say("");
    // Editing row 12 of "height" reports "The height measurement 12"; a new one has no number.
    const std::string which = editing_ ? " " + std::to_string(editing_->id) : std::string();
    SaveError::Report(GetWorld(), std::string("The ") + column + " measurement" + which, e, saveError);
    return false;
  }
  // The cached child row shows the new current value on the screens that read it.
  data->UpdateChilds();
  Close();
  GetWorld().LoadScreen(reloadScreen);
  return true;
}

void MeasurementEditor::Save() {
  const auto metric = TypedMetric();
  if (!metric) {
    Say(refusedText);
    return;
  }
  const auto child = FollowUp::Current();
  const auto age = child ? child->AgeOn(date_) : std::nullopt;
  // Age 0 passes, and so does today, as both sides are at midnight; an age below 0 or a later day
  // is refused.
  if (!age || *age < 0 || date_.CivilSeconds() > Today(GetWorld()).CivilSeconds()) {
    Say(failedText);
    return;
  }
  const double v = *metric;
  const int a = *age;
  // Age, value and row are copied now because `store` may run long after Save has returned, once
  // the question is answered. It holds a plain `this`, so a delayed caller has to check first that
  // the editor still exists.
  const std::optional<int32_t> row = editing_ ? std::optional<int32_t>(editing_->id) : std::nullopt;
  auto store = [this, v, a, row] {
    Change([&](MeasurementList& list) {
      if (row)
        list.Edit(*row, a, v);
      else
        list.Add(a, v);
    });
  };
  const GrowthStandard* standard = reference ? reference() : nullptr;
  const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
  // An age implies a child, so `child` is set here. The value is judged at the charted age but
  // stored at the age `a` counted from the chosen date. Without a question widget it is stored
  // without asking.
  if (KeepOrChange* question = ask.Get();
      question &&
      Plausibility::Check(standard, child->sex, measure, child->ChartAge(a), v) == Plausibility::Verdict::FarOutside) {
    Weak<MeasurementEditor> self(this);
    question->Ask(
        [self, store] {
          if (self) store();
        },
        [self] {
          if (self && self->value) self->value->Activate();  // the typed value stays
        });
    // Nothing is stored yet; the question's first callback does that.
    return;
  }
  store();
}

// Only fills in and shows the confirmation; the row is deleted by ConfirmDelete.
void MeasurementEditor::AskDelete() {
  if (!editing_) return;
  Node* panel = deletePanel.Get();
  if (!panel) return;
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  World& world = GetWorld();
  const std::string shown =
      kind ? MeasurementText::WithUnit(world.Prefs(), world.Numbers(), *kind, editing_->value, unitText) : "";
  if (Text* q = deleteQuestion.Get())
    q->SetText(Replaced(Replaced(deleteQuestionText, "{date}", MeasurementText::Date(world.Numbers(), date_)),
                        "{value}", shown));
  panel->SetActive(true);
  panel->SetAsLastSibling();
}

void MeasurementEditor::ConfirmDelete() {
  if (!editing_) return;
  const int32_t row = editing_->id;
  // Hidden before the delete runs, so that a failure is read on the editor, which then stays open.
  if (Node* panel = deletePanel.Get()) panel->SetActive(false);
  Change([row](MeasurementList& list) { list.Delete(row); });
}

void MeasurementEditor::CancelDelete() {
  if (Node* panel = deletePanel.Get()) panel->SetActive(false);
}

// The edited measurement and the date stay set until the next OpenNew or Open replaces them.
void MeasurementEditor::Close() {
  if (Node* panel = deletePanel.Get()) panel->SetActive(false);
  GetNode().SetActive(false);
}
