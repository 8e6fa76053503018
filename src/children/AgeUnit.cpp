#include "children/AgeUnit.h"

#include "engine/widgets/Text.h"

void AgeUnit::OnStart() {
  if (!number || !unit) return;
  unit->SetText(number->GetText() == "1" ? single : multi);
}
