// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "data/DatabaseError.h"
#include "data/MeasurementList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthTestSupport.h"
#include "growth/MeasurementEditor.h"
#include "growth/MeasurementRows.h"
#include "i18n/LanguageManager.h"
#include "screens/MeasurementSection.h"
#include "ui/KeepOrChange.h"

namespace {

using growthtest::GrowthApp;
using Rows = std::vector<std::pair<int, double>>;

// The list and editor of heights under a growth page, for a boy born 03/15/2025 seen on
// 03/15/2026 (365 days), with the WHO tables when installed.
struct Section {
  GrowthApp app;
  MeasurementEditor* editor = nullptr;
  MeasurementRows* rows = nullptr;
  KeepOrChange* ask = nullptr;

  explicit Section(const std::string& column = "height") {
    app.AddGrowthService();
    Node& page = app.world->Root().AddChild("page");
    Node& dialogs = app.world->Root().AddChild("dialogs");
    BuildMeasurementSection(page, dialogs, 0, column, [] {
      const GrowthService* s = GrowthService::instance.Get();
      return s ? &s->Reference() : nullptr;
    });
    app.world->FlushActivation();
    editor = dialogs.Find("measurement-editor")->Get<MeasurementEditor>();
    rows = page.Find("measurements")->Get<MeasurementRows>();
    ask = dialogs.Find("plausible-panel")->Get<KeepOrChange>();
    // No language service here: the texts the checks look for.
    editor->refusedText = "refused";
    editor->failedText = "failed";
    editor->replacesText = "replaces";
    editor->deleteQuestionText = "{date}: {value}?";
    editor->unitText = "cm";
    rows->unitText = "cm";
  }
  void Enter(const std::string& value, LocalDateTime date) {
    editor->OpenNew();
    editor->value->SetText(value);
    editor->SetDate(date);
    editor->Save();
  }
  std::string Message() { return editor->message->GetText(); }
  std::string Label(int row, const char* name) {
    Node* r = app.world->Root().Find("measurement-row-" + std::to_string(row));
    return r ? r->Find(name)->Get<Text>()->GetText() : "(no row)";
  }
  double Current() {
    return app.Db().Query("SELECT height FROM baby_data WHERE _id = ?", {app.id})->Rows.at(0)->GetDouble("height");
  }
};

TEST(MeasurementSection, DatedEntriesListNewestFirstAndTheNewestIsCurrent) {
  Section s;
  s.Enter("76", LocalDateTime{2026, 3, 15});
  s.Enter("74,5", LocalDateTime{2026, 2, 13});  // 335 days
  EXPECT_EQ(s.app.Rows("Height", "height"), (Rows{{335, 74.5}, {365, 76.0}}));
  EXPECT_EQ(s.Current(), 76.0);
  s.rows->Refresh();
  EXPECT_EQ(s.Label(0, "row-date"), "Mar 15, 2026");
  EXPECT_EQ(s.Label(0, "row-value"), "76 cm");
  EXPECT_EQ(s.Label(1, "row-date"), "Feb 13, 2026");
  EXPECT_EQ(s.Label(1, "row-value"), "74.5 cm");
  if (GrowthService::instance->Reference().Loaded()) {
    EXPECT_EQ(s.Label(0, "row-percentile"), "P54");
  }

  // A day that has a measurement says so before saving, and saving replaces it.
  s.editor->OpenNew();
  s.editor->SetDate(LocalDateTime{2026, 2, 13});
  EXPECT_EQ(s.Message(), "replaces");
  s.editor->value->SetText("74.8");
  s.editor->Save();
  EXPECT_EQ(s.app.Rows("Height", "height"), (Rows{{335, 74.8}, {365, 76.0}}));

  // Deleting the newest asks with its date and value, then the one before is current.
  s.editor->Open(*s.app.manager->Measurements(s.app.id, MeasureKind::kHeight).AtAge(365));
  s.editor->AskDelete();
  EXPECT_EQ(s.app.world->Root().Find("measurement-delete-question")->Get<Text>()->GetText(), "Mar 15, 2026: 76 cm?");
  s.editor->ConfirmDelete();
  EXPECT_EQ(s.app.Rows("Height", "height"), (Rows{{335, 74.8}}));
  EXPECT_EQ(s.Current(), 74.8);
}

TEST(MeasurementSection, ImperialWeightsReadInPoundsAndOunces) {
  Section s("weight");
  s.app.world->Root().AddChild("LanguageManager").Add<LanguageManager>();
  s.app.world->FlushActivation();
  s.app.Prefs().SetInt("options_kg", 0);
  s.rows->unitText = s.editor->unitText = "lbs";
  s.Enter("20.75", LocalDateTime{2026, 3, 15});
  s.rows->Refresh();
  EXPECT_EQ(s.Label(0, "row-value"), "20 lb 12 oz");
  s.editor->Open(*s.app.manager->Measurements(s.app.id, MeasureKind::kWeight).AtAge(365));
  EXPECT_EQ(s.editor->value->GetText(), "20.75") << "the editor keeps the number the parent types";
  s.editor->AskDelete();
  EXPECT_EQ(s.app.world->Root().Find("measurement-delete-question")->Get<Text>()->GetText(),
            "Mar 15, 2026: 20 lb 12 oz?");
}

TEST(MeasurementSection, NothingUnstorableAndNothingFarOutsideWithoutAsking) {
  Section s;
  for (const char* typed : {"0", "-3", "abc", "", "1e39"}) {
    s.Enter(typed, LocalDateTime{2026, 3, 1});
    EXPECT_EQ(s.Message(), "refused") << typed;
  }
  EXPECT_TRUE(s.app.Rows("Height", "height").empty());

  s.Enter("650", LocalDateTime{2026, 3, 1});  // a typo: 65.0
  ASSERT_TRUE(s.ask->Asking());
  s.ask->Change();
  EXPECT_TRUE(s.app.Rows("Height", "height").empty());
  EXPECT_EQ(s.editor->value->GetText(), "650");  // back to the field, the value kept
  s.editor->Save();
  ASSERT_TRUE(s.ask->Asking());
  s.ask->Keep();
  EXPECT_EQ(s.app.Rows("Height", "height"), (Rows{{351, 650.0}}));
}

// A save or a delete the file refuses changes nothing, keeps the editor open with the typed
// value, and says why in the editor's save-error label; the log has the details, not the value.
TEST(MeasurementSection, AFailedSaveOrDeleteChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    const char* breakIt;  // SQL that makes the next write fail
    bool remove;
    const char* said;
  } cases[] = {
      {"read-only save", "PRAGMA query_only = 1", false,
       "Could not save: your data is read-only. Nothing was changed."},
      {"read-only delete", "PRAGMA query_only = 1", true,
       "Could not save: your data is read-only. Nothing was changed."},
      {"refused by the file", "CREATE TRIGGER stop BEFORE UPDATE ON baby_data BEGIN SELECT RAISE(ABORT, 'no'); END",
       false, "Could not save: an unexpected error. Nothing was changed."},
      {"delete refused by the file", "CREATE TRIGGER stop BEFORE DELETE ON Height BEGIN SELECT RAISE(ABORT, 'no'); END",
       true, "Could not save: an unexpected error. Nothing was changed."},
  };
  for (const auto& c : cases) {
    Section s;
    s.app.world->Root().AddChild("LanguageManager").Add<LanguageManager>();
    s.app.world->FlushActivation();
    s.Enter("76", LocalDateTime{2026, 3, 15});
    s.app.Db().Execute(c.breakIt);
    s.editor->Open(*s.app.manager->Measurements(s.app.id, MeasureKind::kHeight).AtAge(365));
    if (c.remove) {
      s.editor->AskDelete();
      s.editor->ConfirmDelete();
    } else {
      s.editor->value->SetText("77.25");
      s.editor->Save();
    }
    const Text& said = *s.editor->saveError;
    EXPECT_TRUE(said.GetNode().ActiveSelf()) << c.what;
    EXPECT_EQ(said.GetText(), c.said) << c.what;
    EXPECT_EQ(s.Message(), "") << c.what << ": one message at a time";
    EXPECT_TRUE(s.editor->GetNode().ActiveSelf()) << c.what;
    EXPECT_EQ(s.editor->value->GetText(), c.remove ? "76" : "77.25") << c.what << ": the typed value stays";
    s.app.Db().Execute("PRAGMA query_only = 0");
    EXPECT_EQ(s.app.Rows("Height", "height"), (Rows{{365, 76.0}})) << c.what;
    EXPECT_EQ(s.Current(), 76.0) << c.what;
    const auto& lines = s.app.Log().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(
        lines.back().find("The height measurement " + std::to_string(s.editor->Editing()->id) + " could not be saved"),
        std::string::npos)
        << lines.back();
    EXPECT_EQ(lines.back().find("77.25"), std::string::npos) << c.what << ": no value in the log";
    // The next change that works hides the label again.
    s.app.Db().Execute("DROP TRIGGER IF EXISTS stop");
    s.editor->SetDate(LocalDateTime{2026, 3, 14});
    EXPECT_FALSE(said.GetNode().ActiveSelf()) << c.what;
  }
}

TEST(MeasurementSection, ALongHistoryMakesItsRowsAsTheyComeNearTheCanvas) {
  Section s;
  for (int day = 0; day < 100; ++day)
    s.app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)", {day, 50.0 + day * 0.1, s.app.id});
  s.rows->Refresh();
  EXPECT_EQ(s.rows->RowCount(), 100);  // the card is sized for all of them
  EXPECT_EQ(s.rows->BuiltRows(), static_cast<int>(MeasurementRows::kBatch));
  EXPECT_EQ(s.Label(0, "row-value"), "59.9 cm");  // newest first
  // The first batch reaches far below the canvas: nothing more is made while it rests.
  for (int i = 0; i < 6; ++i) s.app.world->Step(1.0f / 60.0f);
  EXPECT_EQ(s.rows->BuiltRows(), static_cast<int>(MeasurementRows::kBatch));
  // Scrolled up (the page moved up), the rest follows a batch at a time.
  Node& page = *s.app.world->Root().Find("page");
  for (int i = 0; i < 12; ++i) {
    page.SetOffset({0.0f, page.GetRect().offset.y + 1500.0f});
    for (int k = 0; k < 3; ++k) s.app.world->Step(1.0f / 60.0f);
  }
  EXPECT_EQ(s.rows->BuiltRows(), 100);
  EXPECT_EQ(s.Label(99, "row-value"), "50 cm");
}

// A refresh (another chart's kind, rows added or removed) fills the rows already made with the
// new list: each shows and opens its new measurement, and rows beyond the new list go.
TEST(MeasurementSection, ARefreshShowsAndOpensTheNewListInTheRowsMade) {
  Section s;
  for (int day = 0; day < 60; ++day)
    s.app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)", {day, 50.0 + day * 0.1, s.app.id});
  s.rows->Refresh();
  s.app.world->Step(1.0f / 60.0f);
  const auto live = [&] {
    int n = 0;
    Node& list = *s.app.world->Root().Find("measurement-rows");
    for (size_t i = 0; i < list.ChildCount(); ++i) n += list.Child(i).IsDestroyed() ? 0 : 1;
    return n;
  };
  ASSERT_EQ(live(), static_cast<int>(MeasurementRows::kBatch));
  struct Case {
    const char* name;
    const char* keep;  // the rows kept, as SQL
    int rows;
    const char* newest;
  };
  const Case cases[] = {
      {"fewer rows", "age < 3", 3, "50.2 cm"},
      {"more rows again", "age < 50", static_cast<int>(MeasurementRows::kBatch), "54.9 cm"},
      {"none", "age < 0", 0, "(no row)"},
  };
  for (const Case& c : cases) {
    s.app.Db().Execute("DELETE FROM Height");
    for (int day = 0; day < 60; ++day)
      s.app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)",
                         {day, 50.0 + day * 0.1, s.app.id});
    s.app.Db().Execute(std::string("DELETE FROM Height WHERE NOT (") + c.keep + ")");
    s.rows->Refresh();
    s.app.world->Step(1.0f / 60.0f);
    EXPECT_EQ(live(), c.rows) << c.name;
    EXPECT_EQ(s.Label(0, "row-value"), c.newest) << c.name;
    if (c.rows == 0) continue;
    Node* last = s.app.world->Root().Find("measurement-row-" + std::to_string(c.rows - 1));
    ASSERT_NE(last, nullptr) << c.name;
    last->Get<Button>()->Press();
    const std::string shown = s.Label(c.rows - 1, "row-value");
    EXPECT_EQ(s.editor->value->GetText() + " cm", shown) << c.name;
  }
}

}  // namespace

// The weight list worked out ahead is what switching to weights shows; worked out before a
// weight was stored, or for another unit, it is worked out again.
TEST(MeasurementSection, AListWorkedOutAheadIsShownOnlyWhileItsRowsAreAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(Section&)> meanwhile;
    const char* unit;
    const char* newest;
  };
  const Case cases[] = {
      {"nothing changed", [](Section&) {}, "kg", "9.4 kg"},
      {"a weight stored", [](Section& s) { s.app.manager->Measurements(s.app.id, MeasureKind::kWeight).Add(200, 8.1); },
       "kg", "8.1 kg"},
      {"a weight from another connection",
       [](Section& s) {
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(s.app.Db().Path().c_str(), &other), SQLITE_OK);
         const std::string sql = "UPDATE Weight SET weight = 9.6 WHERE baby_id = " + std::to_string(s.app.id);
         EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(other);
       },
       "kg", "9.6 kg"},
      {"another unit", [](Section&) {}, "lbs", "9.4 lbs"},
  };
  for (const Case& c : cases) {
    Section s;
    s.app.Db().Execute("INSERT INTO Weight (age, weight, baby_id) VALUES (100, 9.4, ?)", {s.app.id});
    s.rows->Prepare("weight", "kg");
    c.meanwhile(s);
    s.rows->column = "weight";
    s.rows->unitText = c.unit;
    s.rows->Refresh();
    EXPECT_EQ(s.Label(0, "row-value"), c.newest) << c.name;
  }
}
