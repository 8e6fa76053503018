// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "ChildrenTestSupport.h"
#include "children/ChildEntry.h"
#include "children/ChildSpawner.h"
#include "children/DeletePanelScript.h"
#include "children/MenuList.h"
#include "children/SelectChild.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/MainScreen.h"

namespace {

using childrentest::ChildrenApp;

// A list as the main screen configures it, with the screen's own rows, a panel layer and the
// two groups of MenuList.
struct List {
  ChildrenApp& app;
  Node* content = nullptr;
  Node* panels = nullptr;
  Node* emptyHint = nullptr;
  Node* listGroup = nullptr;
  ChildSpawner* spawner = nullptr;
  GridLayout* grid = nullptr;
  std::string loaded;

  explicit List(ChildrenApp& a) : app(a) {
    app.world->RegisterScreen("BabyScreen", [this](Node&) { loaded = "BabyScreen"; });
    Node& screen = app.world->Root().AddChild("main");
    listGroup = &screen.AddChild("list");
    // The spawner sits inside the group that MenuList hides, so it does not run while the list is
    // empty; after a first child is added it needs one frame to be shown and another to rebuild.
    content = &listGroup->AddChild("content");
    grid = &content->Add<GridLayout>();
    emptyHint = &screen.AddChild("hint");
    panels = &screen.AddChild("panels");
    MenuList& menu = screen.Add<MenuList>();
    menu.emptyList = {Weak<Node>(emptyHint)};
    menu.list = {Weak<Node>(listGroup)};
    spawner = &content->Add<ChildSpawner>();
    spawner->layoutGroup = Weak<GridLayout>(grid);
    spawner->contentTransform = Weak<Node>(content);
    // Copied into the template, because rows are built again long after this constructor has
    // returned.
    Weak<Node> panelLayer(panels);
    spawner->rowTemplate = [panelLayer](Node& parent) -> Node& { return BuildChildRow(parent, panelLayer); };
    // The first rows are built here, so children added before the List show at once and later ones
    // need ChildSpawner::shouldUpdate.
    app.world->FlushActivation();
  }
  Node& Row(int i) { return *spawner->list.at(i); }
  ChildEntry& Entry(int i) { return *Row(i).Get<ChildEntry>(); }
  std::string Picture(int i) { return Row(i).Find("avatar")->Get<Image>()->Sprite(); }
  std::string Age(int i) { return Row(i).Find("age")->Get<Text>()->GetText(); }
};

TEST(ChildSpawner, TopPaddingByCount) {
  const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 175.0f}, {2, 100.0f}, {3, 0.0f}, {7, 0.0f}};
  for (auto [count, padding] : cases) EXPECT_EQ(ChildSpawner::TopPadding(count), padding) << count;
}

// Padding depends on the number of rows, so a rebuild must set it again. A positive padding shows
// as a negative y offset of the first row: 175 for one child gives -175.
TEST(ChildSpawner, OneOrTwoRowsSitLowerAndTheListMovesUpAsItGrows) {
  ChildrenApp app;
  app.AddChild("Ana");
  List list(app);
  const float top[] = {175.0f, 100.0f, 0.0f, 0.0f};  // for 1, 2, 3 and 4 children
  for (int count = 1; count <= 4; ++count) {
    if (count > 1) {
      app.AddChild("Child " + std::to_string(count));
      // Adding a child to the data alone does not touch the list; the flag makes the next frame
      // rebuild it.
      ChildSpawner::shouldUpdate = true;
    }
    app.world->Step(0.01f);  // rebuilt in the frame, laid out at its end
    ASSERT_EQ(list.spawner->size, count);
    EXPECT_FLOAT_EQ(list.Row(0).GetRect().offset.y, -top[count - 1]) << count << " children";
  }
  // Deleting takes two steps: the row's DeleteChild() opens a panel on the panel layer, and the
  // panel's DeleteChild() removes the child. Four children become three, which still need no
  // padding.
  list.Entry(0).DeleteChild();
  list.panels->Child(0).Get<DeletePanelScript>()->DeleteChild();
  app.world->Step(0.01f);
  EXPECT_FLOAT_EQ(list.Row(0).GetRect().offset.y, 0.0f) << "3 children after a deletion";
}

// Months are whole blocks of 30 days with the rest dropped, so 59 days are still month 1. The
// space before the number belongs to the label passed in, which is why Luna gives Luna2.
TEST(ChildSpawner, AgeTextInWholeMonths) {
  ChildrenApp app;
  const std::pair<int, const char*> cases[] = {
      {29, "- Month 0 -"}, {30, "- Month 1 -"}, {59, "- Month 1 -"}, {60, "- Month 2 -"}};
  for (auto [days, text] : cases)
    EXPECT_EQ(ChildSpawner::AgeText("Month ", app.DaysAgo(days), app.Now()), text) << days << " days";
  EXPECT_EQ(ChildSpawner::AgeText("Month ", "", app.Now()), "- Month  -") << "no number without a birth date";
  EXPECT_EQ(ChildSpawner::AgeText("Luna", app.DaysAgo(60), app.Now()), "- Luna2 -") << "nothing is inserted";
}

// The sex is compared exactly: M gives the boy, while a small m and an empty value give the girl.
TEST(ChildSpawner, OneRowPerChildInQueryOrderWithThePictureBySex) {
  ChildrenApp app;
  const int ana = app.AddChild("Ana", "F");
  app.AddChild("Luca", "M", app.DaysAgo(60));
  app.AddChild("Sam", "");
  app.AddChild("Alex", "m", "");
  List list(app);
  ASSERT_EQ(list.spawner->size, 4);
  ASSERT_EQ(list.spawner->list.size(), 4u);
  EXPECT_EQ(list.Entry(0).id(), ana);
  EXPECT_EQ(list.Row(0).Find("name")->Get<Text>()->GetText(), "Ana");
  EXPECT_EQ(list.Row(1).Find("name")->Get<Text>()->GetText(), "Luca");
  const char* pictures[] = {"sprites/girl.svg", "sprites/boy.svg", "sprites/girl.svg", "sprites/girl.svg"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.Picture(i), pictures[i]) << i;
  EXPECT_EQ(list.Age(1), "- Month 2 -");
  EXPECT_EQ(list.Age(3), "- Month  -");
  // Rows are named by their index from 0, so this is Sam's, and the delete button's name is built
  // on it.
  EXPECT_EQ(list.Row(2).Name(), "child-row-2");
  EXPECT_NE(list.Row(2).Find("child-row-2-delete"), nullptr);
  app.world->Step(0.01f);  // the menu decides before its first frame
  EXPECT_TRUE(list.listGroup->ActiveSelf());
  EXPECT_FALSE(list.emptyHint->ActiveSelf());
}

TEST(ChildSpawner, SelectingARowSavesTheIdBeforeTheOverviewLoads) {
  ChildrenApp app;
  app.AddChild("Ana");
  const int luca = app.AddChild("Luca", "M");
  List list(app);
  list.Row(1).Get<SelectChild>()->SwapScene();
  // Checked before any frame runs: the id must be set and the preferences saved by SwapScene()
  // itself, because the overview reads loadId when it starts.
  EXPECT_EQ(app.Prefs().GetInt("loadId"), luca);
  EXPECT_GE(dynamic_cast<MemoryPrefs&>(app.Prefs()).SaveCount(), 1);
  app.world->Step(0.01f);
  EXPECT_EQ(list.loaded, "BabyScreen");
}

TEST(ChildSpawner, DeletingRebuildsTheListAndTheMenuInTheSameFrame) {
  ChildrenApp app;
  const int ana = app.AddChild("Ana");
  app.Prefs().SetInt("loadId", ana);
  List list(app);
  app.world->Step(0.01f);
  ASSERT_EQ(list.spawner->size, 1);

  list.Entry(0).DeleteChild();
  ASSERT_EQ(list.panels->ChildCount(), 1u);
  DeletePanelScript& panel = *list.panels->Child(0).Get<DeletePanelScript>();
  EXPECT_EQ(panel.id, ana);

  // No frame runs between this call and the checks below, so the list and the menu have to be
  // rebuilt within it and cannot wait for the next frame to see the shouldUpdate flags.
  panel.DeleteChild();
  EXPECT_EQ(list.spawner->size, 0) << "rebuilt at once";
  EXPECT_TRUE(list.spawner->list.empty());
  EXPECT_TRUE(list.emptyHint->ActiveSelf()) << "the hint shows at once";
  EXPECT_FALSE(list.listGroup->ActiveSelf());
  EXPECT_TRUE(list.panels->Child(0).IsDestroyed()) << "the panel closes";
  EXPECT_EQ(app.ChildCount(), 0);
  // The id then matches no stored child, a case in which ChildScreen returns to the main screen.
  EXPECT_EQ(app.Prefs().GetInt("loadId"), ana) << "a deleted current child's id stays";
}

TEST(MenuList, AfterAChildIsAddedTheChangeHappensOnTheNextFrame) {
  ChildrenApp app;
  List list(app);
  app.world->Step(0.01f);
  EXPECT_TRUE(list.emptyHint->ActiveSelf());
  EXPECT_FALSE(list.listGroup->ActiveSelf());

  app.AddChild("Ana");
  MenuList::shouldUpdate = true;
  ChildSpawner::shouldUpdate = true;
  EXPECT_TRUE(list.emptyHint->ActiveSelf()) << "nothing changes before the frame";
  app.world->Step(0.01f);
  EXPECT_FALSE(list.emptyHint->ActiveSelf());
  EXPECT_TRUE(list.listGroup->ActiveSelf());
  EXPECT_FALSE(MenuList::shouldUpdate);
  app.world->Step(0.01f);
  EXPECT_EQ(list.spawner->size, 1) << "the list rebuilds once shown";
  EXPECT_FALSE(ChildSpawner::shouldUpdate);
}

// The row template counts its calls, so built shows that no row was made, not just that size is 0.
// Deleting without a data manager leaves the panel open, so it does not look as if the child were
// gone.
TEST(ChildSpawner, WithoutADataManagerNoRowsAndDeleteDoesNothing) {
  World world(Services::ForTests());
  Node& content = world.Root().AddChild("content");
  GridLayout& grid = content.Add<GridLayout>();
  grid.SetTopPadding(50);
  ChildSpawner& spawner = content.Add<ChildSpawner>();
  spawner.layoutGroup = Weak<GridLayout>(&grid);
  int built = 0;
  spawner.rowTemplate = [&](Node& p) -> Node& {
    ++built;
    return p.AddChild("row");
  };
  spawner.contentTransform = Weak<Node>(&content);
  // References and template are set before this line, because activation is where the spawner
  // builds its rows.
  world.FlushActivation();
  EXPECT_EQ(spawner.size, 0);
  EXPECT_EQ(built, 0);
  Node& panelNode = world.Root().AddChild("panel");
  DeletePanelScript& panel = panelNode.Add<DeletePanelScript>();
  panel.id = 3;
  panel.DeleteChild();
  EXPECT_FALSE(panelNode.IsDestroyed()) << "the panel stays open";
}

}  // namespace
