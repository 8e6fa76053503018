// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChildrenTestSupport.h"
#include "children/AddBaby.h"
#include "children/OpenCalendar.h"
#include "engine/platform/RecordingLog.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "screens/MainScreen.h"
#include "ui/DestroyObject.h"
#include "ui/KeepOrChange.h"

namespace {

using childrentest::ChildrenApp;

constexpr Color kOwn = Theme::field;
constexpr Color kEmpty = Theme::fieldError;

// The main screen's add-child form, opened on a panel layer.
struct Form {
  ChildrenApp& app;
  AddBaby* form = nullptr;
  InputField* name = nullptr;
  Text* date = nullptr;
  InputField* height = nullptr;
  InputField* weight = nullptr;
  Image* images[4] = {};  // name, birth, height, weight
  Node* root = nullptr;

  explicit Form(ChildrenApp& a) : app(a) {
    root = &BuildAddChildForm(app.world->Root().AddChild("panels"));
    form = root->Get<AddBaby>();
    // The order fixes the index used by Flashing(i) and by the flashes arrays of the cases, so a
    // new field has to be added in both places at the same position.
    const char* fields[4] = {"child-name", "child-birth-date", "child-height", "child-weight"};
    for (int i = 0; i < 4; ++i) images[i] = root->Find(fields[i])->Get<Image>();
    name = root->Find("child-name")->Get<InputField>();
    date = root->Find("child-birth-date-value")->Get<Text>();  // the stored form the date picker writes
    height = root->Find("child-height")->Get<InputField>();
    weight = root->Find("child-weight")->Get<InputField>();
    app.world->FlushActivation();
    app.world->Step(0.0f);  // the toggle starts
  }
  // Sets the texts directly, without the date picker, so the date must be given in the stored
  // month/day/year form: 03/05/2024 is 5 March. The gestation field is not covered and keeps the
  // value the form was built with.
  void Fill(const char* n, const char* d, const char* h, const char* w) {
    name->SetText(n);
    date->SetText(d);
    height->SetText(h);
    weight->SetText(w);
  }
  bool Closed() const { return root->IsDestroyed(); }
  bool Flashing(int i) const { return images[i]->GetColor() == kEmpty; }
};

// Each case lists which of the four images must flash. Text that is not a usable number is treated
// like an empty field: 3.2.1 has two decimal marks and inf is not finite, so each marks its own
// field, while the valid ones beside it keep their colour.
TEST(AddBaby, EveryEmptyFieldFlashesAtOnceAndNothingIsStored) {
  struct Case {
    const char* what;
    const char* name;
    const char* date;
    const char* height;
    const char* weight;
    bool flashes[4];
  } cases[] = {
      {"all four empty", "", "", "", "", {true, true, true, true}},
      {"only the name empty", "", "03/05/2024", "50", "3.2", {true, false, false, false}},
      {"no birth date", "Ana", "", "50", "3.2", {false, true, false, false}},
      {"height and weight empty", "Ana", "03/05/2024", "", "", {false, false, true, true}},
      {"two decimal marks", "Ana", "03/05/2024", "50.5", "3.2.1", {false, false, false, true}},
      {"not a finite number", "Ana", "03/05/2024", "inf", "3", {false, false, true, false}},
  };
  for (const auto& c : cases) {
    ChildrenApp app;
    Form f(app);
    f.Fill(c.name, c.date, c.height, c.weight);
    f.form->Add();
    // No frame has run since Add(), so the colour must already be set inside that call.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Flashing(i), c.flashes[i]) << c.what << ", field " << i;
    EXPECT_EQ(app.ChildCount(), 0) << c.what;
    EXPECT_FALSE(f.Closed()) << c.what << ": the form stays open";
    EXPECT_FALSE(ChildSpawner::shouldUpdate) << c.what;
    EXPECT_FALSE(MenuList::shouldUpdate) << c.what;
    EXPECT_EQ(f.name->GetText(), c.name) << c.what << ": typed values stay";
    // The flash lasts half a second. 0.51 s takes it past the end, and one more short frame runs
    // before the colours are read.
    app.world->Step(0.51f);
    app.world->Step(0.01f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.images[i]->GetColor(), kOwn) << c.what << ", field " << i;
  }
}

// Unlike the empty fields above, most of these values can be read but are refused as impossible,
// with a message for the field concerned. Blanks alone count as an empty name and have no message
// to look for. The test clock stands at 15 March 2026, so 03/16/2026 is a birth one day ahead.
TEST(AddBaby, NothingAbsurdIsStoredWithoutBeingAsked) {
  struct Case {
    const char* what;
    const char* name;
    const char* date;
    const char* height;
    const char* weight;
    const char* weeks;
    const char* message;  // the field whose message is shown, "" for none
  } cases[] = {
      {"a name of blanks is empty", "   ", "03/05/2025", "75", "9", "40", ""},
      {"a birth date after today", "Ana", "03/16/2026", "50", "3", "40", "child-birth-date-message"},
      {"a height of 0", "Ana", "03/05/2025", "0", "9", "40", "child-height-message"},
      {"a negative weight", "Ana", "03/05/2025", "75", "-3", "40", "child-weight-message"},
      {"21 weeks", "Ana", "03/05/2025", "75", "9", "21", "child-gestation-message"},
      {"43 weeks", "Ana", "03/05/2025", "75", "9", "43", "child-gestation-message"},
  };
  for (const auto& c : cases) {
    ChildrenApp app;
    Form f(app);
    f.Fill(c.name, c.date, c.height, c.weight);
    f.root->Find("child-gestation")->Get<InputField>()->SetText(c.weeks);
    f.form->refusedText = "refused";
    f.form->futureBirthText = "future";
    f.form->gestationText = "weeks";
    f.form->Add();
    EXPECT_EQ(app.ChildCount(), 0) << c.what;
    EXPECT_FALSE(f.Closed()) << c.what;
    if (*c.message) {
      EXPECT_FALSE(f.root->Find(c.message)->Get<Text>()->GetText().empty()) << c.what;
    }
  }

  // 650 cm: asked; Change returns to the field, Keep stores it.
  ChildrenApp app;
  Form f(app);
  f.Fill("Ana", "03/05/2025", "650", "9");
  // 650 is a positive number, so it is not refused like the 0 above. Add() stops and puts a
  // question instead, and the child is stored after Keep().
  f.form->Add();
  KeepOrChange* ask = f.root->Find("plausible-panel")->Get<KeepOrChange>();
  ASSERT_TRUE(ask->Asking());
  // Going back stores nothing and leaves 650 in the field, so the user can correct it.
  ask->Change();
  EXPECT_EQ(app.ChildCount(), 0);
  EXPECT_EQ(f.height->GetText(), "650");
  // After Change() the save has to be started again. Keep() then finishes it by itself, without a
  // further Add().
  f.form->Add();
  ask->Keep();
  ASSERT_EQ(app.ChildCount(), 1);
  EXPECT_EQ(app.LastChild()->GetDouble("height"), 650.0);
}

// Measurements are stored by age in days, not by date. Moving the birth date therefore has to
// shift the ages so that a measurement stays on its calendar day: taken on 03/15/2025, it is at
// age 10 for a birth on 03/05 and at age 14 for one on 03/01.
TEST(AddBaby, EditingAChildKeepsItsMeasurementsOnTheirDays) {
  ChildrenApp app;
  int id = -1;
  app.data->AddChild("Ana", "03/05/2025", "F", "50", "3.2", "", id);
  app.data->Measurements(id, MeasureKind::kHeight).Add(10, 52.0);  // 03/15/2025
  app.data->UpdateChilds();
  Node& panels = app.world->Root().AddChild("panels");
  Node& form = BuildEditChildForm(panels, id, "");
  app.world->FlushActivation();
  app.world->Step(0.0f);
  EXPECT_EQ(form.Find("child-name")->Get<InputField>()->GetText(), "Ana");
  EXPECT_EQ(form.Find("child-birth-date-value")->Get<Text>()->GetText(), "03/05/2025");
  // The date lives in two texts: the value is the stored form that Add() reads, the other is what
  // the user sees.
  EXPECT_EQ(form.Find("child-birth-date-text")->Get<Text>()->GetText(), "Mar 5, 2025");
  EXPECT_EQ(form.Find("child-gestation")->Get<InputField>()->GetText(), "40");
  AddBaby& edit = *form.Get<AddBaby>();

  // A birth after the measurement is refused and changes nothing.
  form.Find("child-birth-date-value")->Get<Text>()->SetText("03/20/2025");
  edit.birthAfterMeasurementText = "older";
  edit.Add();
  EXPECT_EQ(form.Find("child-birth-date-message")->Get<Text>()->GetText(), "older");
  // Still at age 10 with its value, so the refusal came before any shift.
  EXPECT_EQ(app.data->Measurements(id, MeasureKind::kHeight).AtAge(10)->value, 52.0);

  form.Find("child-birth-date-value")->Get<Text>()->SetText("03/01/2025");
  form.Find("child-name")->Get<InputField>()->SetText("Ana Maria");
  form.Find("child-gestation")->Get<InputField>()->SetText("30");
  edit.Add();
  EXPECT_TRUE(form.IsDestroyed());
  const ResultRowPtr row = app.LastChild();
  EXPECT_EQ(row->GetString("baby_name"), "Ana Maria");
  EXPECT_EQ(row->GetString("birth_date"), "03/01/2025");
  EXPECT_EQ(row->GetString("sex"), "F") << "the stored sex, untouched";
  EXPECT_TRUE(app.data->Measurements(id, MeasureKind::kHeight).AtAge(14));
  EXPECT_EQ(app.data->Profile(id).GestationWeeks(), 30);
}

// The form is left empty, so the first Add() starts a flash in every field. If the second tap at
// 0.3 s restarted it, the flash would last until 0.8 s and still show at 0.55 s.
TEST(AddBaby, ASecondTapDuringAFlashDoesNotRestartIt) {
  ChildrenApp app;
  Form f(app);
  f.form->Add();
  app.world->Step(0.3f);
  f.form->Add();
  EXPECT_TRUE(f.Flashing(0));
  app.world->Step(0.25f);  // 0.55 s after the first tap
  EXPECT_FALSE(f.Flashing(0)) << "back to its own colour half a second after the first tap";
  EXPECT_EQ(f.images[0]->GetColor(), kOwn);
}

// Typed values are converted to centimetres and kilograms before they are stored. The results are
// compared exactly: 20 inches must give 50.80003, not 50.8, so a change of factor or rounding
// shows up here.
TEST(AddBaby, StoresTheChildInMetricWithItsFirstMeasurements) {
  struct Case {
    const char* what;
    int metric, kg;
    const char* height;
    const char* weight;
    double storedHeight, storedWeight;
  } cases[] = {
      {"metric", 1, 1, "50", "10", 50.0, 10.0},
      {"inches and pounds", 0, 0, "20", "10", 50.80003, 4.53592},
  };
  for (const auto& c : cases) {
    ChildrenApp app;
    app.Prefs().SetInt("options_metric", c.metric);
    app.Prefs().SetInt("options_kg", c.kg);
    Form f(app);
    f.Fill("Ana", "03/05/2024", c.height, c.weight);
    f.form->Add();
    ASSERT_EQ(app.ChildCount(), 1) << c.what;
    ResultRowPtr row = app.LastChild();
    EXPECT_EQ(row->GetDouble("height"), c.storedHeight) << c.what;
    EXPECT_EQ(row->GetDouble("weight"), c.storedWeight) << c.what;
    EXPECT_EQ(row->GetString("sex"), "M") << c.what << ": an untouched toggle is a boy";
    EXPECT_EQ(row->GetString("birth_date"), "03/05/2024");
    EXPECT_EQ(row->GetString("photo_path"), "") << "never null";
    // The height is stored twice, in the child's own row and as the first entry in the Height
    // table, and both must hold the converted value.
    auto h = app.data->sqlManager->sqlDB->Query("SELECT height FROM Height WHERE baby_id = ?", {row->GetInt("_id")});
    ASSERT_EQ(h->Rows.size(), 1u) << c.what;
    EXPECT_EQ(h->Rows[0]->GetDouble("height"), c.storedHeight) << c.what;
    EXPECT_TRUE(f.Closed()) << c.what;
    EXPECT_TRUE(ChildSpawner::shouldUpdate);
    EXPECT_TRUE(MenuList::shouldUpdate);
    EXPECT_EQ(app.Prefs().GetInt("loadId"), 0) << "the new child does not become the current one";
  }
}

// A save that fails stores nothing (not even the child without its measurements), keeps the
// form with what was typed, and says why in plain words.
TEST(AddBaby, AFailedSaveChangesNothingAndSaysWhy) {
  // The trigger fails the insert on Weight alone, so whatever was written before it must be undone
  // as well. query_only makes SQLite refuse changes to the database. The two cases also check that
  // a read-only file gets its own wording and the other failure the general one.
  struct Case {
    const char* setup;
    const char* shown;
  } cases[] = {
      {"CREATE TEMP TRIGGER no_weight BEFORE INSERT ON Weight BEGIN SELECT RAISE(ABORT, 'no'); END",
       "Could not save: an unexpected error. Nothing was changed."},
      {"PRAGMA query_only = 1", "Could not save: your data is read-only. Nothing was changed."},
  };
  for (const auto& c : cases) {
    ChildrenApp app;
    Form f(app);
    Text& error = f.root->AddChild("save-error").Add<Text>();
    // Hidden at first, so that finding it active later proves that Add() showed it.
    error.GetNode().SetActive(false);
    f.form->saveError = Weak<Text>(&error);
    app.data->sqlManager->sqlDB->Execute(c.setup);
    f.Fill("Ana", "03/05/2024", "50", "3.5");
    f.form->Add();
    app.data->sqlManager->sqlDB->Execute("PRAGMA query_only = 0");
    EXPECT_EQ(app.ChildCount(), 0) << c.setup;
    auto h = app.data->sqlManager->sqlDB->Query("SELECT COUNT(*) AS n FROM Height");
    // Height itself has no trigger, so a row left here would mean that the save was not undone as
    // a whole.
    EXPECT_EQ(h->Rows[0]->GetInt("n"), 0) << c.setup;
    EXPECT_FALSE(f.Closed()) << c.setup;
    EXPECT_EQ(f.name->GetText(), "Ana");
    EXPECT_EQ(f.height->GetText(), "50");
    EXPECT_TRUE(error.GetNode().ActiveSelf()) << c.setup;
    EXPECT_EQ(error.GetText(), c.shown);
    // The user's text stays plain, while the log records which operation failed. The cast relies
    // on the test world using a RecordingLog.
    EXPECT_TRUE(static_cast<RecordingLog&>(app.world->Log()).Contains("The new child could not be saved")) << c.setup;
  }
}

// Editing a child the file will not store: the form stays with the typed name, says why,
// and the stored child is as it was.
TEST(AddBaby, AFailedEditChangesNothingAndSaysWhy) {
  ChildrenApp app;
  int id = -1;
  app.data->AddChild("Ana", "03/05/2025", "F", "50", "3.2", "", id);
  app.data->UpdateChilds();
  Node& panels = app.world->Root().AddChild("panels");
  Node& form = BuildEditChildForm(panels, id, "");
  app.world->FlushActivation();
  app.world->Step(0.0f);
  form.Find("child-name")->Get<InputField>()->SetText("Ana Maria");
  // Switched on after the form has been opened and filled, so the failure hits the saving of the
  // edit.
  app.data->sqlManager->sqlDB->Execute("PRAGMA query_only = 1");
  form.Get<AddBaby>()->Add();
  app.data->sqlManager->sqlDB->Execute("PRAGMA query_only = 0");
  EXPECT_FALSE(form.IsDestroyed());
  EXPECT_EQ(form.Find("child-name")->Get<InputField>()->GetText(), "Ana Maria");
  Node* said = form.Find("save-error");
  ASSERT_TRUE(said);
  EXPECT_TRUE(said->ActiveSelf());
  EXPECT_EQ(said->Get<Text>()->GetText(), "Could not save: your data is read-only. Nothing was changed.");
  EXPECT_EQ(app.LastChild()->GetString("baby_name"), "Ana");
  EXPECT_TRUE(
      static_cast<RecordingLog&>(app.world->Log()).Contains("Child " + std::to_string(id) + " could not be saved"));
}

// The name has a letter outside ASCII, a hyphen and an apostrophe, which would end a string if the
// name were pasted into the SQL text. Height and weight use different decimal marks in the same
// form; reading the comma as a grouping mark would turn 3,5 into 35.
TEST(AddBaby, TakesAnyNameAndEitherDecimalMarkInEveryLocale) {
  for (const char* locale : {"en_US", "ro_RO"}) {
    ChildrenApp app(locale);
    Form f(app);
    f.Fill("Ștefan-Ioan D'Arcy Popescu", "03/05/2024", "50.5", "3,5");
    f.form->Add();
    ASSERT_EQ(app.ChildCount(), 1) << locale;
    ResultRowPtr row = app.LastChild();
    EXPECT_EQ(row->GetString("baby_name"), "Ștefan-Ioan D'Arcy Popescu") << locale;
    EXPECT_DOUBLE_EQ(row->GetDouble("height"), 50.5) << locale;
    EXPECT_DOUBLE_EQ(row->GetDouble("weight"), 3.5) << locale << ": never 35";
  }
}

// At most one mark, point or comma, is accepted, whatever the locale; 1.000,5 has two and is
// refused instead of being read as a thousand. Blanks around the number are dropped, 1e999
// overflows and is refused, and 0 is a valid result here although Add() later refuses it as a
// height.
TEST(AddBaby, ParseMeasurement) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* text;
    float value;  // NaN: refused
  } cases[] = {{"3.5", 3.5f},    {"3,5", 3.5f}, {" 12 ", 12.0f}, {"0", 0.0f},    {"1.2.3", nan}, {"1,2.3", nan},
               {"1.000,5", nan}, {"NaN", nan},  {"inf", nan},    {"1e999", nan}, {"", nan},      {",", nan}};
  for (const char* locale : {"en_US", "ro_RO"}) {
    Numbers numbers(locale);
    for (const auto& c : cases) {
      auto v = AddBaby::ParseMeasurement(numbers, c.text);
      // NaN is not equal even to itself, so the marker for a refused text needs isnan() and not a
      // comparison.
      if (std::isnan(c.value))
        EXPECT_FALSE(v.has_value()) << locale << " \"" << c.text << "\"";
      else
        EXPECT_EQ(v.value_or(-1.0f), c.value) << locale << " \"" << c.text << "\"";
    }
  }
}

// The close script is wired to the form's own node, so the node would be destroyed if Add() closed
// the form; it must stay because nothing was saved. The refresh flags go up even so.
TEST(AddBaby, WithoutADataManagerNothingIsStoredButTheListsAreAskedToRefresh) {
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("form");
  AddBaby& form = node.Add<AddBaby>();
  DestroyObject& close = node.Add<DestroyObject>();
  close.obj = Weak<Node>(&node);
  form.destroyScript = Weak<DestroyObject>(&close);
  form.Add();
  EXPECT_FALSE(node.IsDestroyed());
  EXPECT_TRUE(ChildSpawner::shouldUpdate);
  EXPECT_TRUE(MenuList::shouldUpdate);
  // The flags are static and outlive this world, so they are lowered by hand for the tests that
  // follow.
  ChildSpawner::shouldUpdate = MenuList::shouldUpdate = false;
}

// The picker's date goes to two texts, the stored form and the one shown, and both change on
// Confirm(), not on Cancel().
TEST(OpenCalendar, WritesTheConfirmedDateStoredAndAsTheLocaleReadsItAndHidesTheHint) {
  ChildrenApp app;
  Node& button = app.world->Root().AddChild("date");
  Text& text = button.AddChild("text").Add<Text>();
  Text& shown = button.AddChild("shown").Add<Text>();
  Node& hint = button.AddChild("hint");
  OpenCalendar& calendar = button.Add<OpenCalendar>();
  calendar.dateText = Weak<Text>(&text);
  calendar.shownText = Weak<Text>(&shown);
  calendar.placeHolder = Weak<Node>(&hint);

  calendar.OnClick();
  DatePicker* picker = DatePicker::Current(*app.world);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Year(), 2026);
  EXPECT_EQ(picker->Month(), 3);
  EXPECT_EQ(picker->Day(), 15) << "opens on today";
  picker->Cancel();
  app.world->Step(0.01f);
  EXPECT_EQ(text.GetText(), "");
  EXPECT_TRUE(hint.ActiveSelf()) << "cancelling changes nothing";

  calendar.OnClick();
  picker = DatePicker::Current(*app.world);
  ASSERT_NE(picker, nullptr);
  picker->SetDate(2024, 3, 5);
  picker->Confirm();
  // No frame runs after Confirm(), so the texts and the hint must change within the call.
  EXPECT_EQ(text.GetText(), "03/05/2024");
  EXPECT_EQ(shown.GetText(), "Mar 5, 2024");
  EXPECT_FALSE(hint.ActiveSelf());
}

}  // namespace
