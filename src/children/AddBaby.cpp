// SPDX-License-Identifier: Apache-2.0
#include "children/AddBaby.h"

#include <algorithm>
#include <cmath>

#include "children/CheckText.h"
#include "children/ChildSpawner.h"
#include "children/CorrectedAge.h"
#include "children/MenuList.h"
#include "children/SaveError.h"
#include "data/ChildAge.h"
#include "data/ChildProfile.h"
#include "data/DatabaseError.h"
#include "data/DatabaseManager.h"
#include "data/MeasureKind.h"
#include "data/StoredDate.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "i18n/UnitConverter.h"
#include "i18n/Utf8.h"
#include "ui/DestroyObject.h"
#include "ui/KeepOrChange.h"

// Accepts at most one decimal mark: "3,5" and "3.5" go on to the parse, while "1.234,5" has two
// marks and gives nothing.
std::optional<float> AddBaby::ParseMeasurement(const Numbers& numbers, const std::string& text) {
  // The lenient parse takes the first mark only; a second one must not be read as a digit
  // group or silently dropped.
  if (std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }) > 1) return std::nullopt;
  auto value = numbers.ParseFloat(text, /*lenient*/ true);
  // Infinity and NaN are dropped here, so callers can compare and convert the value without
  // testing for them.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

void AddBaby::Flash(const Weak<Graphic>& graphic) {
  if (graphic) StartRoutine(Red(graphic));
}

// Takes the handle by value, because the routine goes on after Flash has returned.
Routine AddBaby::Red(Weak<Graphic> graphic) {
  // A graphic already in `emptyColor` is taken to be flashing. A second routine would remember
  // that colour as its own and restore it for good.
  if (!graphic || graphic->GetColor() == emptyColor) co_return;
  const Color own = graphic->GetColor();
  graphic->SetColor(emptyColor);
  co_await Seconds(0.5f);
  // The form may have closed during the half second, so the handle is tested again.
  if (graphic) graphic->SetColor(own);
}

std::string AddBaby::Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // A text of nothing but blanks has no first character to cut from.
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<int> AddBaby::ParseWeeks(const std::string& text) {
  const std::string t = Trimmed(text);
  if (t.empty()) return ChildProfile::kTermWeeks;
  int weeks = 0;
  for (char c : t) {
    // The size test comes before the next digit is added, so `weeks` never passes 1009 and cannot
    // overflow: "1234" stops at the 4, when `weeks` is already 123. Signs and blanks between
    // digits are refused too.
    if (c < '0' || c > '9' || weeks > 100) return std::nullopt;
    weeks = weeks * 10 + (c - '0');
  }
  if (weeks < ChildProfile::kFewestWeeks || weeks > ChildProfile::kMostWeeks) return std::nullopt;
  return weeks;
}

void AddBaby::Say(const Weak<Text>& where, const std::string& text) {
  if (Text* t = where.Get()) t->SetText(text);
}

// Works in stages: empty fields end the tap first, then refusals are collected, then an edit goes
// to SaveEdit, and only a new child reaches the unit conversion, the question about unusual values
// and the store. Without a DatabaseManager nothing is read or stored, and only the two list flags
// are set.
void AddBaby::Add() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (data) {
    const std::string name = childName ? childName->GetText() : std::string();
    const std::string birth = dateOfBirth ? dateOfBirth->GetText() : std::string();
    const std::string heightText = height ? height->GetText() : std::string();
    const std::string weightText = weight ? weight->GetText() : std::string();
    World& world = GetWorld();
    const bool editing = editId >= 0;
    // Clears what an earlier tap said, so only refusals from this one are shown.
    for (const Weak<Text>* m : {&birthMessage, &heightMessage, &weightMessage, &gestationMessage}) Say(*m, "");

    // Every field that cannot be stored flashes in the same tap; a measurement that is not
    // one number counts as empty.
    const std::optional<float> h = ParseMeasurement(world.Numbers(), heightText);
    const std::optional<float> w = ParseMeasurement(world.Numbers(), weightText);
    const std::optional<int> weeks = ParseWeeks(gestation ? gestation->GetText() : std::string());
    bool missing = false;
    if (birth.empty()) Flash(birthImage), missing = true;
    // An edit does not need the measurements, so `h` and `w` may be empty until the editing branch
    // has returned.
    if (!editing && !h) Flash(heightImage), missing = true;
    if (!editing && !w) Flash(weightImage), missing = true;
    if (!HasVisibleCharacter(name)) {  // only spaces or invisible marks: no name to show
      Flash(childImage);
      return;
    }
    if (missing) return;

    // A birth date is a day up to today.
    const LocalDateTime now = world.Clock().Now();
    const auto age = ChildAge::Of(birth, now);
    const auto born = StoredDate::Parse(birth);
    // Refusals are collected instead of returning at once, so several wrong fields are told in the
    // same tap.
    bool refused = false;
    // By calendar day: an age truncates toward zero, so tomorrow would read as 0 days.
    if (!age || !born ||
        LocalDateTime::DaysFromCivil(born->year, born->month, born->day) >
            LocalDateTime::DaysFromCivil(now.year, now.month, now.day)) {
      Flash(birthImage);
      Say(birthMessage, futureBirthText);
      refused = true;
    }
    if (!weeks) {
      Flash(gestationImage);
      Say(gestationMessage, gestationText);
      refused = true;
    }
    // The toggle has no string before it has started; the left side is used then, and also when
    // there is no toggle.
    const std::string sexText =
        sex && !sex->currentString().empty() ? sex->currentString() : std::string(CheckText::leftPosString);
    if (editing) {
      // The toggle was set from the stored sex; its side tells, whether tapped or not.
      if (!refused) SaveEdit(name, birth, sex && !sex->Left() ? CheckText::rightPosString : sexText, *weeks);
      return;
    }

    const Prefs& prefs = world.Prefs();
    // A preference of 0 means the value was typed in inches, so 20 becomes about 50.8 cm. From
    // here on only metric values are checked and stored.
    const float cm = prefs.GetInt("options_metric") == 0 ? UnitConverter::ConvertInchToCm(*h) : *h;
    const float kg = prefs.GetInt("options_kg") == 0 ? UnitConverter::ConvertLbToKg(*w) : *w;
    if (!IsStorableMeasure(cm)) {
      Flash(heightImage);
      Say(heightMessage, refusedText);
      refused = true;
    }
    if (!IsStorableMeasure(kg)) {
      Flash(weightImage);
      Say(weightMessage, refusedText);
      refused = true;
    }
    if (refused) return;

    // Values far outside are kept only when the parent says so.
    if (farOutside && ask && !kept_) {
      // The values are judged at an age corrected for the weeks of pregnancy, not simply at the
      // days since birth.
      const int followed = CorrectedAge::ForFollowUp(*weeks, age->days);
      const bool farHeight = farOutside(sexText, "height", followed, cm);
      const bool farWeight = farOutside(sexText, "weight", followed, kg);
      if (farHeight || farWeight) {
        // Weak handles, because the form may be gone by the time the question is answered.
        Weak<AddBaby> self(this);
        // One question covers both values; if both are far outside, choosing to change leads to
        // the height field.
        Weak<InputField> field = farHeight ? height : weight;
        ask->Ask(
            [self] {
              if (!self) return;
              // Runs Add again from the top, so the fields are read and checked anew; `kept_` only
              // skips this question.
              self->kept_ = true;
              self->Add();
            },
            [field] {
              if (field) field->Activate();  // the typed value stays
            });
        return;
      }
    }
    // Reset before storing, so after a failed save the next tap asks again.
    kept_ = false;

    const std::string cmText = world.Numbers().FormatFloat(cm);
    const std::string kgText = world.Numbers().FormatFloat(kg);
    int id = -1;
    auto store = [&] {
      // Must come first: the calls below need the id it hands back. Both tables get the same
      // texts, so the child's values and its first measurement agree.
      data->AddChild(name, birth, sexText, cmText, kgText, photo_path, id);
      data->AddFirstHeightWeight(birth, cmText, kgText, id);
      if (*weeks != ChildProfile::kTermWeeks) data->Profile(id).SetGestationWeeks(*weeks);
    };
    try {
      // Thrown inside the try so that an unusable database is reported the same way as a failed
      // write.
      if (!data->IsUsable()) throw DatabaseError("the database is unusable: " + data->UnusableReason());
      // In the transaction, a failure in a later step also takes back the child added before it.
      if (SqliteManager* sql = data->sqlManager.Get())
        sql->Transaction(store);
      else
        store();
    } catch (const std::exception& e) {
      SaveError::Report(world, "The new child", e, saveError);
      return;
    }
    SaveError::Clear(saveError);
    world.Log().Write("Child " + std::to_string(id) + " added");
    if (destroyScript) destroyScript->OnClick();
  }
  MenuList::shouldUpdate = true;
  ChildSpawner::shouldUpdate = true;
}

// Stores an edit in one transaction and closes the form only when it was saved; every other
// outcome leaves the form open with its values.
void AddBaby::SaveEdit(const std::string& name, const std::string& birth, const std::string& sexText, int weeks) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  SqliteManager* sql = data ? data->sqlManager.Get() : nullptr;
  if (!sql) return;
  ChildProfile profile = data->Profile(editId);
  // Declared outside the transaction so that the outcome can be read after it ends.
  ChildProfile::EditResult result = ChildProfile::EditResult::NoSuchChild;
  try {
    sql->Transaction([&] {
      result = profile.Edit(name, birth, sexText);
      // Weeks are written only for an accepted edit, and in the same transaction, so a failure
      // here undoes the edit as well.
      if (result == ChildProfile::EditResult::Saved) profile.SetGestationWeeks(weeks);
    });
  } catch (const std::exception& e) {
    SaveError::Report(GetWorld(), "Child " + std::to_string(editId), e, saveError);
    return;
  }
  SaveError::Clear(saveError);
  // The edit was turned down, not failed: a measurement would lie before the new birth date, so
  // the birth field flashes.
  if (result == ChildProfile::EditResult::MeasurementBeforeBirth) {
    Flash(birthImage);
    Say(birthMessage, birthAfterMeasurementText);
    return;
  }
  if (result == ChildProfile::EditResult::NoSuchChild) {
    Say(birthMessage, failedText);
    return;
  }
  // The manager's children are refreshed before the lists are told to update.
  data->UpdateChilds();
  MenuList::shouldUpdate = true;
  ChildSpawner::shouldUpdate = true;
  if (destroyScript) destroyScript->OnClick();
  if (!reloadScreen.empty()) GetWorld().LoadScreen(reloadScreen);
}
