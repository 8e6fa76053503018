#include "growth/MeasurementRows.h"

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
  for (size_t i = 0; i < parent->ChildCount(); ++i) parent->Child(i).Destroy();
  rows_ = 0;
  const MeasureKind* kind = MeasureKind::ForColumn(column);
  DatabaseManager* data = DatabaseManager::instance.Get();
  const auto child = FollowUp::Current();
  std::vector<Measurement> list;
  if (kind && data && data->IsUsable() && child) list = data->Measurements(child->child, *kind).Newest();
  if (Node* note = emptyNote.Get()) note->SetActive(list.empty());
  World& world = GetWorld();
  const GrowthStandard* standard = reference ? reference() : nullptr;
  for (const Measurement& m : list) {
    Node& row = rowTemplate(*parent);
    row.SetName("measurement-row-" + std::to_string(rows_++));
    const auto date = child->DateAt(m.age);
    SetLabel(row, "row-date", date ? MeasurementText::Date(world.Numbers(), *date) : std::string());
    SetLabel(row, "row-value", MeasurementText::Value(world.Prefs(), world.Numbers(), *kind, m.value) + " " + unitText);
    SetLabel(row, "row-percentile",
             MeasurementText::Percentile(standard, child->sex, *kind, child->ChartAge(m.age), m.value));
    if (Button* b = row.Get<Button>()) {
      Weak<MeasurementRows> self(this);
      b->AddOnClick([self, m] {
        if (self && self->onOpen) self->onOpen(m);
      });
    }
  }
  if (onRefreshed) onRefreshed(rows_);
}
