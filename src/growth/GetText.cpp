// SPDX-License-Identifier: Apache-2.0
#include "growth/GetText.h"

#include <cmath>
#include <exception>
#include <limits>

#include "children/ChildScreen.h"
#include "children/SaveError.h"
#include "data/DatabaseManager.h"
#include "data/MeasureKind.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthSeries.h"
#include "ui/KeepOrChange.h"

namespace {

// Reads a typed height or weight, turns it into a metric value and stores it. The end of an edit
// runs ListInput, which refuses the value, asks about it or passes it to Store; onEndEdit then
// updates the cached row, closes the field and reloads the screen. Once the parent agrees to an
// unusual value, the question's callback takes the same last two steps. EndForLeaving forces the
// end of the edit and reads the outcome from whether the field is still active.
bool FiniteFloat(double v) { return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max(); }

}  // namespace

void GetText::OnStart() {
  if (!maininput) return;
  Weak<GetText> self(this);
  Weak<InputField> field = maininput;
  maininput->AddOnEndEdit([self, field](const std::string&) {
    // The field is read again rather than trusting the event's text.
    if (!self || !field) return;
    const Outcome outcome = self->ListInput(*field);
    // Empty text leaves like a stored value, so clearing the field closes the entry without a
    // change.
    const bool leave = outcome == Outcome::Empty || outcome == Outcome::Stored;
    // ListInput calls out to other objects, so self is checked again before it is used.
    if (self && self->bindEndEdit && leave) self->onEndEdit();
  });
}

std::optional<double> GetText::Typed(std::string_view text) const {
  const auto parsed = GetWorld().Numbers().ParseDouble(text, true);
  if (!parsed || *parsed == 0.0 || !FiniteFloat(*parsed)) return std::nullopt;
  const double metric = GrowthSeries::ToMetric(GetWorld().Prefs(), update, *parsed);
  // Conversion can break a number that passed the first test: 2e38 inches is over the float range
  // in cm, and 1e-50 becomes 0 in single precision.
  if (metric == 0.0 || !FiniteFloat(metric)) return std::nullopt;
  return metric;
}

GetText::Outcome GetText::ListInput(InputField& input) {
  World& world = GetWorld();
  intext = input.GetText();
  const auto parsed = world.Numbers().ParseDouble(intext, true);
  // Until the checks pass, conv holds the number as typed, in display units; from Store on it is
  // metric.
  conv = parsed && std::isfinite(*parsed) ? *parsed : 0.0;
  if (Text* m = message.Get()) m->SetText("");
  SaveError::Clear(saveError);
  if (intext.empty()) {
    world.Log().Write("Main Input Empty");
    return Outcome::Empty;
  }
  const auto metric = Typed(intext);
  // Typed lets negative numbers through, so the storable check is needed as well.
  if (!metric || !IsStorableMeasure(*metric)) {
    conv = 0.0;
    if (Text* m = message.Get()) m->SetText(refusedText);
    return Outcome::Refused;
  }
  conv = *metric;
  // Without both the check and the question, a far-off value is stored unasked.
  if (farOutside && ask && farOutside(conv)) {
    Weak<GetText> self(this);
    Weak<InputField> field(&input);
    // The answer may come after another edit has changed conv, so the callback keeps its own copy.
    const double value = conv;
    ask->Ask(
        [self, value] {
          if (!self) return;
          // The end-of-edit listener has already returned with Asking and did not leave, so the
          // callback has to do it.
          if (self->Store(value) && self && self->bindEndEdit) self->onEndEdit();
        },
        [field] {
          if (field) field->Activate();  // the typed value stays
        });
    return Outcome::Asking;
  }
  return Store(conv) ? Outcome::Stored : Outcome::Failed;
}

bool GetText::Store(double metric) {
  World& world = GetWorld();
  conv = metric;
  world.Log().Write("A " + update + " was typed");  // the value stays out of the log
  const int age = cscreen ? cscreen->Age : 0;
  // Must be set before the store step runs, because UpdateHeights and UpdateWeights take the
  // sample from here.
  newpair = myPair{age, conv};
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data) return true;
  const std::string text = world.Numbers().FormatDouble(conv);
  // The sample and the current value are stored together or not at all.
  auto store = [&] {
    if (update == "height") {
      data->UpdateHeights();
      data->UpdateHeightFromInput(text);
    } else if (update == "weight") {
      data->UpdateWeights();
      data->UpdateWeightFromInput(text);
    }
  };
  try {
    if (SqliteManager* sql = data->sqlManager.Get())
      sql->Transaction(store);
    else
      store();
  } catch (const std::exception& e) {
    SaveError::Report(world, "The " + update + " of child " + std::to_string(world.Prefs().GetInt("loadId")), e,
                      saveError ? saveError : message);
    // The listener does not leave on a failure, so the field stays open with the typed text.
    return false;
  }
  return true;
}

void GetText::onEndEdit() {
  World& world = GetWorld();
  const int32_t id = world.Prefs().GetInt("loadId");
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (maininput && data && data->childs) {
    // Text that gives no value leaves the cached rows as they are, while the field still closes.
    const auto value = Typed(maininput->GetText());
    for (const ResultRowPtr& row : data->childs->Rows) {
      if (row->Get("_id") != DbValue(id) || !value) continue;
      row->Set(update, *value);
      world.Log().Write(update + " of child " + std::to_string(id) + " changed");
    }
  }
  // EndForLeaving takes an inactive field as the sign that the entry is done.
  if (maininput) maininput->GetNode().SetActive(false);
  if (!Leaving()) world.LoadScreen(reloadScreen);
}

bool GetText::Leaving() const {
  if (leaving_) return true;
  const InputRouter* router = InputRouter::Of(GetWorld());
  const Element* pressed = router ? router->Pressed() : nullptr;
  const auto* button = dynamic_cast<const Button*>(pressed);
  return button && button->BackKey();
}

bool GetText::EndForLeaving() {
  InputField* field = maininput.Get();
  if (!field || !field->GetNode().ActiveInHierarchy()) return true;
  if (field->IsFocused()) {
    // Set just around the focus loss: an onEndEdit that runs within it closes the field but does
    // not reload the screen being left.
    leaving_ = true;
    if (InputRouter* router = InputRouter::Of(GetWorld()))
      router->Focus(nullptr);
    else
      field->OnDeselect();
    leaving_ = false;
  }
  // A stored or empty entry has closed; a refused one, or one being asked about, is open.
  return !field->GetNode().ActiveSelf();
}
