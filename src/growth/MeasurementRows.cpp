// SPDX-License-Identifier: Apache-2.0
#include "growth/MeasurementRows.h"

#include <algorithm>
#include <utility>

#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "growth/FollowUp.h"

namespace {

// A row template may leave out a label: a missing node or one without a Text is passed over.
void SetLabel(Node& row, const std::string& name, const std::string& text) {
  if (Node* n = row.Find(name))
    if (Text* t = n->Get<Text>()) t->SetText(text);
}

}  // namespace

void MeasurementRows::OnCreate() { Refresh(); }

// Refresh compares this result with the one kept by Prepare to tell whether the rows are still the
// same. It is null when the database or the child is unavailable.
MeasurementCache::Rows MeasurementRows::Source(const MeasureKind& kind) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  const auto child = FollowUp::Current();
  if (!data || !data->IsUsable() || !data->sqlManager || !child) return nullptr;
  SqliteManager& sql = *data->sqlManager;
  return sql.measurementReads.Read(*sql.sqlDB, kind.table, DbValue(child->child));
}

// The date comes from the stored age, the percentile from the charted one. The unit is passed in
// because Prepare works for a kind that is not the one on show.
MeasurementRows::RowTexts MeasurementRows::TextsOf(const MeasureKind& kind, const std::string& unit,
                                                   const FollowUp& child, const GrowthStandard* standard,
                                                   const Measurement& m) const {
  World& world = GetWorld();
  const auto date = child.DateAt(m.age);
  return {date ? MeasurementText::Date(world.Numbers(), *date) : std::string(),
          MeasurementText::WithUnit(world.Prefs(), world.Numbers(), kind, m.value, unit),
          MeasurementText::Percentile(standard, child.sex, kind, child.ChartAge(m.age), m.value)};
}

void MeasurementRows::Prepare(const std::string& kind, const std::string& kindUnit) {
  const MeasureKind* k = MeasureKind::ForColumn(kind);
  DatabaseManager* data = DatabaseManager::instance.Get();
  const auto child = FollowUp::Current();
  // An early return keeps what an earlier Prepare worked out; Refresh still checks that before
  // using it.
  if (!k || !data || !data->IsUsable() || !child) return;
  Ahead ahead{kind, kindUnit, Source(*k), data->Measurements(child->child, *k).Newest(), {}};
  // Of 55 measurements the first 40 get their texts here; BuildMore works out the other 15 when it
  // reaches them.
  const size_t first = std::min(ahead.list.size(), kBatch);
  const GrowthStandard* standard = reference ? reference() : nullptr;
  for (size_t i = 0; i < first; ++i) ahead.texts.push_back(TextsOf(*k, kindUnit, *child, standard, ahead.list[i]));
  ahead_ = std::move(ahead);
}

void MeasurementRows::Refresh() {
  Node* parent = content.Get();
  if (!parent || !rowTemplate) return;
  // Everything is reset first, so without a database, child or known kind the list ends empty, the
  // note shows and the old rows go.
  rows_ = 0;
  built_ = 0;
  list_.clear();
  texts_.clear();
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  DatabaseManager* data = DatabaseManager::instance.Get();
  const auto child = FollowUp::Current();
  // What was worked out ahead serves only for the same kind and unit, from the same rows.
  std::optional<Ahead> ahead = std::exchange(ahead_, std::nullopt);
  if (kind && data && data->IsUsable() && child) {
    // The test for a null source matters: two null sources would compare equal and pass an
    // outdated list as current.
    if (ahead && ahead->column == column && ahead->unit == unitText && ahead->source &&
        ahead->source == Source(*kind)) {
      list_ = std::move(ahead->list);
      texts_ = std::move(ahead->texts);
    } else {
      list_ = data->Measurements(child->child, *kind).Newest();
    }
  }
  if (Node* note = emptyNote.Get()) note->SetActive(list_.empty());
  rows_ = static_cast<int>(list_.size());
  // The rows made for the last list take the new one's values; those left over go.
  BuildMore();
  // With 40 rows made and a new list of 12, BuildMore refills rows 0 to 11 and this removes 12 to
  // 39. Counting upwards relies on a destroyed child keeping its place for now, which is why
  // BuildMore tests IsDestroyed.
  for (size_t i = built_; i < parent->ChildCount(); ++i) parent->Child(i).Destroy();
  if (onRefreshed) onRefreshed(rows_);
}

// Continues from `built_` by at most one batch: a list of 95 grows to 40, 80 and then 95 rows.
void MeasurementRows::BuildMore() {
  Node* parent = content.Get();
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  const auto child = FollowUp::Current();
  if (!parent || !rowTemplate || !kind || !child) return;
  World& world = GetWorld();
  const GrowthStandard* standard = reference ? reference() : nullptr;
  const size_t end = std::min(list_.size(), built_ + kBatch);
  builtStep_ = world.StepIndex();
  for (; built_ < end; ++built_) {
    const Measurement m = list_[built_];
    // A row's place under `content` is its index in the list, so `content` must hold nothing but
    // rows.
    Node* made = built_ < parent->ChildCount() ? &parent->Child(built_) : nullptr;
    const bool reused = made && !made->IsDestroyed();
    Node& row = reused ? *made : rowTemplate(*parent);
    row.SetName("measurement-row-" + std::to_string(built_));
    // Prepared texts are moved out, since each serves one row once; beyond them the texts are
    // worked out here.
    const RowTexts texts =
        built_ < texts_.size() ? std::move(texts_[built_]) : TextsOf(*kind, unitText, *child, standard, m);
    SetLabel(row, "row-date", texts.date);
    SetLabel(row, "row-value", texts.value);
    SetLabel(row, "row-percentile", texts.percentile);
    // A row opens the measurement it shows now, also after a refresh.
    if (Button* b = reused ? nullptr : row.Get<Button>()) {
      Weak<MeasurementRows> self(this);
      // The index is looked up at click time and checked, as the list may have become shorter
      // since.
      b->AddOnClick([self, i = built_] {
        if (self && self->onOpen && i < self->list_.size()) self->onOpen(self->list_[i]);
      });
    }
  }
}

void MeasurementRows::OnLateFrame() {
  // Rows made in a frame are placed by the list's layout by the end of the next one.
  if (built_ >= list_.size() || GetWorld().StepIndex() < builtStep_ + 2) return;
  Node* parent = content.Get();
  if (!parent || parent->ChildCount() == 0) return;
  // The last row made so far: once it is within a canvas height below the canvas, make more.
  const Node& last = parent->Child(parent->ChildCount() - 1);
  // On a canvas 1920 high, a last row with its bottom at -1500 brings the next batch, one at -2500
  // does not.
  if (last.GetWorldRect().Bottom() > -GetWorld().CanvasSize().y) BuildMore();
}
