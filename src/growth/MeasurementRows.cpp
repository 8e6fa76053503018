// SPDX-License-Identifier: Apache-2.0
#include "growth/MeasurementRows.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "growth/FollowUp.h"

namespace {

void SetLabel(Node& row, const std::string& name, const std::string& text) {
  if (Node* n = row.Find(name))
    if (Text* t = n->Get<Text>()) t->SetText(text);
}

}  // namespace

void MeasurementRows::OnCreate() { Refresh(); }

void MeasurementRows::Refresh() {
  Node* parent = content.Get();
  if (!parent || !rowTemplate) return;
  rows_ = 0;
  built_ = 0;
  list_.clear();
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  DatabaseManager* data = DatabaseManager::instance.Get();
  const auto child = FollowUp::Current();
  if (kind && data && data->IsUsable() && child) list_ = data->Measurements(child->child, *kind).Newest();
  if (Node* note = emptyNote.Get()) note->SetActive(list_.empty());
  rows_ = static_cast<int>(list_.size());
  // The rows made for the last list take the new one's values; those left over go.
  BuildMore();
  for (size_t i = built_; i < parent->ChildCount(); ++i) parent->Child(i).Destroy();
  if (onRefreshed) onRefreshed(rows_);
}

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
    Node* made = built_ < parent->ChildCount() ? &parent->Child(built_) : nullptr;
    const bool reused = made && !made->IsDestroyed();
    Node& row = reused ? *made : rowTemplate(*parent);
    row.SetName("measurement-row-" + std::to_string(built_));
    const auto date = child->DateAt(m.age);
    SetLabel(row, "row-date", date ? MeasurementText::Date(world.Numbers(), *date) : std::string());
    SetLabel(row, "row-value", MeasurementText::WithUnit(world.Prefs(), world.Numbers(), *kind, m.value, unitText));
    SetLabel(row, "row-percentile",
             MeasurementText::Percentile(standard, child->sex, *kind, child->ChartAge(m.age), m.value));
    // A row opens the measurement it shows now, also after a refresh.
    if (Button* b = reused ? nullptr : row.Get<Button>()) {
      Weak<MeasurementRows> self(this);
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
  if (last.GetWorldRect().Bottom() > -GetWorld().CanvasSize().y) BuildMore();
}
