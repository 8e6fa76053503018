// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "growth/BackToGraphics.h"
#include "growth/GetText.h"
#include "growth/Ghaphics.h"
#include "growth/GraphicsPanelText.h"
#include "growth/GrowthTestSupport.h"
#include "growth/HEdit.h"
#include "growth/HGClick.h"
#include "i18n/UnitConverter.h"
#include "ui/KeepOrChange.h"

namespace {

using growthtest::GrowthApp;

// A measurement entry as the growth screen configures it: a decimal field and its GetText.
struct Entry {
  InputField* field = nullptr;
  GetText* entry = nullptr;

  // The fields of GetText are set before FlushActivation() and Step(), because the subscription
  // made in OnStart is what carries the Enter of Type() to the entry. Without that frame a typed
  // value would reach nobody.
  Entry(GrowthApp& app, const std::string& update) {
    Node& n = app.world->Root().AddChild(update + "-input");
    field = &n.Add<InputField>();
    field->SetContentType(ContentType::DecimalNumber);
    entry = &n.Add<GetText>();
    entry->maininput = Weak<InputField>(field);
    entry->cscreen = ChildScreen::Instance;
    entry->update = update;
    app.world->FlushActivation();
    app.world->Step(0.016f);  // OnStart: the end-of-edit subscription
  }
  // Types the text and ends the edit, as Enter does.
  void Type(const std::string& text) {
    // Clears what an earlier call left, since Insert() adds to the text: "76" followed by "76.4"
    // must not become one string.
    field->SetText("");
    field->Activate();
    field->Insert(text);
    InputEvent enter;
    enter.type = InputEvent::Type::KeyDown;
    enter.key = Key::Enter;
    field->OnKey(enter);
  }
};

struct EntryCase {
  // Names the column written, and through it the table and the unit preference.
  const char* update;
  // 1 stores the number as typed; 0 takes it as inches or pounds and converts it first.
  int metric;  // "options_metric" / "options_kg"
  const char* typed;
  // 0 can serve as the mark for "refused" because a typed zero is itself refused.
  double stored;  // 0: nothing stored
};

class EntryStores : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryStores, TheValueInMetricAtTheChildsAgeAndAsItsCurrentValue) {
  const EntryCase c = GetParam();
  GrowthApp app;  // 365 days old, 75 cm, 9.4 kg
  const std::string column = c.update;
  const std::string table = column == "height" ? "Height" : "Weight";
  // The unit must be chosen before Type(), which converts and stores in one go.
  app.Prefs().SetInt(column == "height" ? "options_metric" : "options_kg", c.metric);
  Entry e(app, column);
  e.Type(c.typed);

  const auto rows = app.Rows(table, column);
  app.manager->UpdateChilds();
  const double current = app.manager->childs->Rows.at(0)->GetDouble(column);
  // A refused entry must leave both places alone: no row in the history, and the child's current
  // value still the one the app started with.
  if (c.stored == 0.0) {
    EXPECT_TRUE(rows.empty()) << c.typed;
    EXPECT_EQ(current, column == "height" ? 75.0 : 9.4) << c.typed;
    return;
  }
  ASSERT_EQ(rows.size(), 1u) << c.typed;
  EXPECT_EQ(rows[0].first, 365);
  EXPECT_DOUBLE_EQ(rows[0].second, c.stored) << c.typed;
  EXPECT_DOUBLE_EQ(current, c.stored) << c.typed;
  // newpair is static, so it holds the latest stored pair whichever entry wrote it.
  EXPECT_EQ(GetText::newpair.age, 365);
  EXPECT_DOUBLE_EQ(GetText::newpair.data, c.stored);
}

// The comma and the point both work as decimal sign. Inches and pounds go through the converter in
// single precision, so the expected values use the same calls: 30 in is about 76.2 cm. The last
// six are texts a decimal field may hold while someone types, but which are zero, negative or no
// number.
INSTANTIATE_TEST_SUITE_P(Cases, EntryStores,
                         testing::Values(EntryCase{"height", 1, "76.5", 76.5}, EntryCase{"height", 1, "76,5", 76.5},
                                         EntryCase{"height", 0, "30", UnitConverter::ConvertInchToCm(30.0f)},
                                         EntryCase{"weight", 1, "7.25", 7.25},
                                         EntryCase{"weight", 0, "16", UnitConverter::ConvertLbToKg(16.0f)},
                                         EntryCase{"height", 1, "-3", 0}, EntryCase{"height", 1, "0", 0},
                                         EntryCase{"height", 1, "0.0", 0}, EntryCase{"height", 1, "-0", 0},
                                         EntryCase{"height", 1, ".", 0}, EntryCase{"weight", 1, "-", 0}));

TEST(GetText, RefusesTextThatIsNotAFiniteNumber) {
  GrowthApp app;
  Entry e(app, "weight");
  // Typed straight into ListInput: the field's content type would not let most of these in.
  for (const char* text : {"abc", " ", "nan", "inf", "1e39", "1e400", "12kg", "1.2.3"}) {
    e.field->SetText(text);
    e.entry->ListInput(*e.field);
    // conv stays 0 for each refused text. "1e39" would fit a double but is beyond single precision
    // (about 3.4e38), "1e400" is beyond both, and "12kg" shows that a number followed by other
    // text is refused whole.
    EXPECT_EQ(e.entry->conv, 0.0) << text;
  }
  EXPECT_TRUE(app.Rows("Weight", "weight").empty());
  e.field->SetText("");
  e.entry->ListInput(*e.field);
  // An empty field is told apart from a bad number by its own log line.
  EXPECT_EQ(app.Log().Lines().back(), "Main Input Empty");
  EXPECT_TRUE(app.Rows("Weight", "weight").empty());
}

// A row is identified by child and age together. Two entries at 365 days leave only 76.4, an entry
// at 380 days adds a second row, and the twin's row keeps 74 although it was born on the same
// date.
TEST(GetText, ASecondEntryTheSameDayReplacesTheFirstAndTwinsStayApart) {
  GrowthApp app;
  // AddChild() hands the new child's id back through this variable.
  int twin = -1;
  app.manager->AddChild("Ioana", "03/15/2025", "F", "74", "9", "default", twin);
  app.manager->AddFirstHeightWeight("03/15/2025", "74", "9", twin);
  Entry e(app, "height");
  e.Type("76");
  e.Type("76.4");
  EXPECT_EQ(app.Rows("Height", "height"), (std::vector<std::pair<int, double>>{{365, 76.4}}));

  // The entry stores under the child's current Age, so changing it here stands for time passing.
  app.child->Age = 380;  // two weeks later
  e.Type("77");
  EXPECT_EQ(app.Rows("Height", "height"), (std::vector<std::pair<int, double>>{{365, 76.4}, {380, 77.0}}));

  auto other = app.Db().Query("SELECT age, height FROM Height WHERE baby_id = ?", {twin});
  ASSERT_EQ(other->Rows.size(), 1u);
  EXPECT_EQ(other->Rows[0]->GetDouble("height"), 74.0);
}

TEST(GetText, OnEndEditWritesTheCachedRowClosesTheInputAndReloads) {
  GrowthApp app;
  bool reloaded = false;
  app.world->RegisterScreen("BabyScreen", [&](Node&) { reloaded = true; });
  app.Prefs().SetInt("options_metric", 0);
  Entry e(app, "height");
  // Held from before the edit, so the check looks at the row that was cached then, whatever the
  // reload puts in its place.
  ResultRowPtr row = app.child->childCpy;
  e.field->SetText("30,5");
  // The reload may free the field's node: it is looked at through a weak reference only.
  const Weak<Node> fieldNode(&e.field->GetNode());
  e.entry->onEndEdit();
  // "30,5" is read as 30.5 in, which is 77.47 cm; the log is searched for "77.4" for that reason.
  EXPECT_DOUBLE_EQ(row->GetDouble("height"), UnitConverter::ConvertInchToCm(30.5f));
  EXPECT_TRUE(!fieldNode || !fieldNode->ActiveSelf());
  for (const std::string& line : app.Log().Lines())  // ids and counts only, never a measurement
    EXPECT_EQ(line.find("77.4"), std::string::npos) << line;
  app.world->Step(0.016f);
  EXPECT_TRUE(reloaded);  // "babyscreen" reaches the overview
}

TEST(GetText, OnEndEditKeepsTheCachedRowForTextThatIsNotANumber) {
  GrowthApp app;
  Entry e(app, "weight");
  ResultRowPtr row = app.child->childCpy;
  e.entry->reloadScreen = "";
  // "0" does parse as a number, yet it must leave the cached 9.4 alone just as "nan" does.
  for (const char* text : {"0", "nan", ""}) {
    e.field->SetText(text);
    e.entry->onEndEdit();
    EXPECT_EQ(row->GetDouble("weight"), 9.4) << text;
  }
}

// Follows one entry through its three outcomes: refused with a message, put to the parent as a
// question, and stored once the parent says to keep it.
TEST(GetText, RefusesWithAMessageAndAsksBeforeKeepingAValueFarOutside) {
  GrowthApp app;  // a boy of 365 days: 650 cm is a typo for 65.0
  Entry e(app, "height");
  Node& m = app.world->Root().AddChild("message");
  e.entry->message = Weak<Text>(&m.Add<Text>());
  e.entry->refusedText = "refused";
  KeepOrChange& ask = app.world->Root().AddChild("ask").Add<KeepOrChange>();
  e.entry->ask = Weak<KeepOrChange>(&ask);
  // The limit gets the value in centimetres and is fixed here, so the test needs no WHO tables.
  e.entry->farOutside = [](double cm) { return cm > 150.0; };
  app.world->FlushActivation();

  e.Type("-3");
  EXPECT_EQ(e.entry->message->GetText(), "refused");
  e.Type("650");
  // Reaching the question clears the earlier refusal, so the two are never shown together here.
  EXPECT_EQ(e.entry->message->GetText(), "");
  ASSERT_TRUE(ask.Asking());
  // Change() stores nothing and leaves 650 in the field for correcting.
  ask.Change();
  EXPECT_TRUE(app.Rows("Height", "height").empty());
  EXPECT_EQ(e.field->GetText(), "650");
  EXPECT_TRUE(e.field->IsFocused()) << "back in the field";
  e.Type("650");
  // Typing 650 again raises the question again; the row is written by Keep(), not by the typing.
  ask.Keep();
  EXPECT_EQ(app.Rows("Height", "height"), (std::vector<std::pair<int, double>>{{365, 650.0}}));
}

// A value the file refuses: the reason is said, the value stays typed, nothing is stored.
TEST(GetText, AValueThatCannotBeStoredSaysWhyAndKeepsTheField) {
  GrowthApp app;
  Entry e(app, "height");
  Node& m = app.world->Root().AddChild("save-error");
  e.entry->saveError = Weak<Text>(&m.Add<Text>());
  // Starts hidden, so that finding it active later proves the failed save showed it.
  m.SetActive(false);
  app.world->FlushActivation();
  // SQLite then refuses writes on this connection while reads still work, which makes the save
  // fail without damaging the file.
  app.Db().Execute("PRAGMA query_only = 1");
  e.Type("76");
  EXPECT_TRUE(m.ActiveSelf());
  EXPECT_EQ(e.entry->saveError->GetText(), "saveFailedBeforesaveReasonReadOnlysaveFailedAfter")
      << "the message's parts (no language service here)";
  EXPECT_EQ(e.field->GetText(), "76");
  app.Db().Execute("PRAGMA query_only = 0");
  EXPECT_TRUE(app.Rows("Height", "height").empty());
  EXPECT_TRUE(app.Log().Contains("The height of child " + std::to_string(app.id) + " could not be saved"));
}

// Leaving must settle an edit that was never confirmed. "67" is stored and an empty field has
// nothing to store, so both let the parent go. "0" is refused with the message and "650" waits for
// an answer, so both hold the parent on the screen with the field open.
TEST(GetText, LeavingEndsAnOpenEditAsAFocusLossDoes) {
  struct Case {
    const char* typed;
    bool mayLeave;
    size_t stored;  // rows after leaving
  } cases[] = {{"67", true, 1}, {"", true, 0}, {"0", false, 0}, {"650", false, 0}};
  for (const auto& c : cases) {
    GrowthApp app;  // a boy of 365 days
    int reloads = 0;
    app.world->RegisterScreen("again", [&](Node&) { ++reloads; });
    Entry e(app, "height");
    e.entry->bindEndEdit = true;
    e.entry->reloadScreen = "again";
    Node& m = app.world->Root().AddChild("message");
    e.entry->message = Weak<Text>(&m.Add<Text>());
    e.entry->refusedText = "refused";
    KeepOrChange& ask = app.world->Root().AddChild("ask").Add<KeepOrChange>();
    e.entry->ask = Weak<KeepOrChange>(&ask);
    e.entry->farOutside = [](double cm) { return cm > 150.0; };
    app.world->FlushActivation();

    e.field->Activate();
    e.field->Insert(c.typed);  // typed, no Enter
    EXPECT_EQ(e.entry->EndForLeaving(), c.mayLeave) << c.typed;
    EXPECT_EQ(app.Rows("Height", "height").size(), c.stored) << c.typed;
    EXPECT_EQ(e.field->GetNode().ActiveSelf(), !c.mayLeave) << c.typed << ": a refused entry stays open";
    // A reload asked for by the edit would run in a frame, so the count is read after one.
    app.world->Step(0.016f);
    EXPECT_EQ(reloads, 0) << c.typed << ": the screen being left is not built again";
    EXPECT_EQ(e.entry->message->GetText(), std::string(c.typed) == "0" ? "refused" : "") << c.typed;
    EXPECT_EQ(ask.Asking(), std::string(c.typed) == "650") << c.typed;
    // The first call has closed the field or raised the question by now; the answer must not
    // change because of that.
    EXPECT_EQ(e.entry->EndForLeaving(), c.mayLeave) << c.typed << ": asked again, the same answer";
  }
}

struct ShownCase {
  // Text, as the value may come from the database in a form that is no number.
  const char* stored;
  const char* column;
  int metric;
  const char* shown;
};

// Rounding comes after the unit change and drops trailing zeros: 76.2 cm / 2.54 gives "30", and 10
// kg is 22.046 lb, shown as "22.05". What can't be read strictly is shown as a dash, so "1,5"
// fails here although a typed "76,5" is accepted. 3.4E+38 kg still fits single precision, but its
// value in pounds does not.
TEST(GraphicsPanelText, ShowsTheStoredValueInTheChosenUnitRoundedTo2Decimals) {
  GrowthApp app;
  const ShownCase cases[] = {
      {"70.126", "height", 1, "70.13"}, {"70.5", "height", 1, "70.5"}, {"70", "height", 1, "70"},
      {"76.2", "height", 0, "30"},      {"9.4", "weight", 1, "9.4"},   {"10", "weight", 0, "22.05"},
      {"", "height", 1, "–"},           {"abc", "weight", 1, "–"},     {"1,5", "weight", 1, "–"},  // strict
      {"1E+300", "height", 1, "–"},     {"3.4E+38", "weight", 0, "–"},  // beyond single precision
  };
  for (const ShownCase& c : cases) {
    app.Prefs().SetInt(std::string(c.column) == "height" ? "options_metric" : "options_kg", c.metric);
    EXPECT_EQ(GraphicsPanelText::Shown(c.stored, c.column, app.Prefs(), app.world->Numbers()), c.shown)
        << c.stored << " " << c.column;
  }
}

TEST(GraphicsPanelText, FillsTheFirstLabelOfEachPanelWhenCreated) {
  GrowthApp app;
  app.Db().Execute("UPDATE baby_data SET height = 70.126, weight = '' WHERE _id = ?", {app.id});
  // The UPDATE went straight to the database, so the child has to be loaded again before the
  // panels can show it.
  app.Reload();
  Node& screen = app.world->Root().AddChild("values");
  Node& h = screen.AddChild("height-value");
  h.SetSize({300, 80});
  Text& ht = h.AddChild("number").Add<Text>();
  Node& w = screen.AddChild("weight-value");
  Text& wt = w.AddChild("number").Add<Text>();
  GraphicsPanelText& values = screen.Add<GraphicsPanelText>();
  values.heightPan = Weak<Node>(h);
  values.weightPan = Weak<Node>(w);
  // The panels are filled during activation, so heightPan and weightPan must be set before this
  // call.
  app.world->FlushActivation();
  EXPECT_EQ(ht.GetText(), "70.13");
  EXPECT_EQ(wt.GetText(), "–");  // a stored value that is not a number
  // The label is also stretched to fill its panel.
  EXPECT_EQ(ht.GetNode().GetRect(), Rect::Fill());
}

// The steps share one set of nodes, and each click starts from what the one before left visible,
// so their order matters.
TEST(GrowthPanels, EditOpensTheFieldAndTheSwitchesShowAndHidePanels) {
  GrowthApp app;
  Node& root = app.world->Root();
  Node& height = root.AddChild("height");
  Node& weight = root.AddChild("weight");
  Node& graph = root.AddChild("graph");
  Node& input = root.AddChild("input");
  InputField& field = input.Add<InputField>();
  input.SetActive(false);

  HEdit& edit = root.Add<HEdit>();
  edit.field = Weak<InputField>(field);
  // The field's node is inactive at this point, so the click has to show it as well as give it
  // focus.
  edit.OnClick();
  EXPECT_TRUE(input.ActiveSelf());
  EXPECT_TRUE(field.IsFocused());

  Ghaphics& toGraph = root.Add<Ghaphics>();
  toGraph.heightPan = Weak<Node>(height);
  toGraph.weightPan = Weak<Node>(weight);
  toGraph.graphPan = Weak<Node>(graph);
  graph.SetActive(false);
  toGraph.OnClick();
  EXPECT_FALSE(height.ActiveSelf());
  EXPECT_FALSE(weight.ActiveSelf());
  EXPECT_TRUE(graph.ActiveSelf());

  HGClick& toHeight = root.Add<HGClick>();
  toHeight.heightPan = Weak<Node>(height);
  toHeight.graphPan = Weak<Node>(graph);
  toHeight.OnClick();
  EXPECT_TRUE(height.ActiveSelf());
  EXPECT_FALSE(graph.ActiveSelf());

  BackToGraphics& swap = root.Add<BackToGraphics>();
  swap.crtPanel = Weak<Node>(height);
  swap.panelToOpen = Weak<Node>(weight);
  swap.OnClick();
  EXPECT_TRUE(weight.ActiveSelf());
  EXPECT_FALSE(height.ActiveSelf());

  // Panels that are not configured are left alone.
  root.Add<Ghaphics>().OnClick();
  root.Add<HGClick>().OnClick();
  root.Add<BackToGraphics>().OnClick();
  EXPECT_TRUE(weight.ActiveSelf());
}

}  // namespace
