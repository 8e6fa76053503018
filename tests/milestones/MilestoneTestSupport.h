// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

#include "data/DataTestSupport.h"
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "i18n/LanguageManager.h"
#include "milestones/AchievementCategory.h"
#include "milestones/AchievementEntry.h"
#include "milestones/CheckBoxAchievement.h"
#include "milestones/CheckBoxClick.h"
#include "ui/SoundManager.h"

namespace mstest {

// A rectangle on its parent's top edge, stretched across its width, `height` high.
inline Rect TopRow(float height) {
  Rect r;
  r.anchorMin = {0.0f, 1.0f};
  r.anchorMax = {1.0f, 1.0f};
  // With the pivot on the top edge an offset of 0 touches the parent's top, and -70 puts the row's
  // top 70 below it.
  r.pivot = {0.5f, 1.0f};
  // The anchors already span the parent's width and the size is added to that, so 0 means exactly
  // as wide as the parent.
  r.size = {0.0f, height};
  return r;
}

// A milestone row with every reference the milestone elements expect.
inline NodeTemplate EntryTemplate(float height = 100.0f) {
  return MakeNodeTemplate("entry", TopRow(height), [](Node& row) {
    AchievementEntry& entry = row.Add<AchievementEntry>();
    entry.categoryImage = Weak<Image>(row.AddChild("picture").Add<Image>());
    entry.mainText = Weak<Text>(row.AddChild("main").Add<Text>());
    entry.title = Weak<Text>(row.AddChild("title").Add<Text>());
    entry.categoryText = Weak<Text>(row.AddChild("category").Add<Text>());
    Node& boxNode = row.AddChild("box");
    CheckBoxClick& box = boxNode.Add<CheckBoxClick>();
    // The tests tell on from off by these two names, read back from the image's sprite.
    box.on = "on.svg";
    box.off = "off.svg";
    box.image = Weak<Image>(boxNode.Add<Image>());
    Text& date = row.AddChild("date").Add<Text>();
    // The box and CheckBoxAchievement share this one date text, so what either of them does to it
    // shows in the same place.
    box.text = Weak<Text>(date);
    entry.checkBox = Weak<CheckBoxClick>(box);
    CheckBoxAchievement& shown = row.Add<CheckBoxAchievement>();
    shown.entryScript = Weak<AchievementEntry>(entry);
    shown.toggleButton = Weak<CheckBoxClick>(box);
    shown.date = Weak<Text>(date);
  });
}

// Makes `row` a month row: ring, title, percentage and a milestone holder below it.
inline AchievementCategory& FillCategory(Node& row) {
  AchievementCategory& c = row.Add<AchievementCategory>();
  c.image = Weak<Image>(row.AddChild("fill").Add<Image>());
  c.circle = Weak<Image>(row.AddChild("track").Add<Image>());
  c.text = Weak<Text>(row.AddChild("title").Add<Text>());
  c.percent = Weak<Text>(row.AddChild("percent").Add<Text>());
  Node& holder = row.AddChild("holder");
  Rect below = TopRow(0.0f);
  // Anchored to the row's bottom edge while the pivot stays on the holder's own top, so the holder
  // hangs below the row and grows downwards.
  below.anchorMin.y = below.anchorMax.y = 0.0f;
  holder.SetRect(below);
  c.contentHolder = Weak<Node>(holder);
  c.entryTemplate = EntryTemplate();
  // The sprites and colours all differ, so a test can tell which category an entry was given.
  c.categorySprite = {"s1.svg", "s2.svg", "s3.svg", "s4.svg"};
  c.categoryColor = {Color::Hex(0x110000), Color::Hex(0x220000), Color::Hex(0x330000), Color::Hex(0x440000)};
  return c;
}

// For tests that need a single month row placed directly. A template calls FillCategory instead,
// as its node already exists and has its rectangle.
inline AchievementCategory& MakeCategory(Node& parent, const std::string& name = "month", float height = 60.0f) {
  Node& row = parent.AddChild(name);
  row.SetRect(TopRow(height));
  return FillCategory(row);
}

// The app's services on a fresh data folder, with one child chosen and its achievements loaded.
struct App {
  // Has to stay above db: members are built in this order and destroyed in reverse, so the folder
  // is there before the database opens in it and outlives it.
  datatest::TempDir dir;
  datatest::DbApp db{dir.path};
  int child = -1;

  explicit App(const std::string& languageTag = "") {
    Node& services = db.world->Root().AddChild("Services");
    LanguageManager& language = services.Add<LanguageManager>();
    // The language settings have to be in place before the flush below activates the component.
    language.debugging = true;
    language.debuggingTag = languageTag;
    services.Add<SoundManager>();
    db.world->FlushActivation();
    child = db.AddChild("Ana");
    Choose(child);
  }
  World& world() { return *db.world; }
  DatabaseManager& manager() { return *db.manager; }
  Node& Root() { return db.world->Root(); }
  // Makes `id` the current child, as its overview does.
  void Choose(int id) {
    db.Prefs().SetInt("loadId", id);
    // -1 stands for no child: it becomes the current id, but there are no achievements to load for
    // it.
    if (id != -1) db.manager->UpdateAchieved(std::to_string(id));
  }
  // A default argument can't name the member child, so -2 stands for it; -1 is taken, meaning no
  // child. A second call for the same milestone adds another row, which the unmarking tests rely
  // on.
  void Achieve(int milestone, const std::string& date = "01/02/2026", int who = -2) {
    db.manager->AddAchievement(std::to_string(milestone), std::to_string(who == -2 ? child : who), "1", date);
  }
  // Counts rows, not milestones, and always for the app's own child, even after Choose has made
  // another one current.
  int Stored(int milestone) {
    return db.Count("SELECT COUNT(*) FROM baby_milestones WHERE dev_milestone = ? AND baby = ?", {milestone, child});
  }
  void Step(float dt = 1.0f / 60.0f) { db.world->Step(dt); }
  // A month of its own: timeline row `month` holding milestones with the given category ids.
  void AddMonth(int month, std::initializer_list<int> categories, int firstId) {
    db.Db().Execute("INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (?, ?, ?)",
                    {month, std::to_string(month) + " m", std::to_string(month) + " l"});
    // Ids run upwards from firstId, one for each category given, so {1, 2} with 901 makes 901 and
    // 902. They must not be in the table yet.
    int id = firstId;
    for (int k : categories)
      db.Db().Execute(
          "INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (?, ?, ?, ?, ?)",
          {id++, month, k, "m" + std::to_string(id), "r" + std::to_string(id)});
    // The manager has to read its tables again, or it would not know the new month.
    db.manager->UpdateUsualDatabases();
  }
};

inline std::string Percent(const AchievementCategory& c) { return c.percent->GetText(); }

}  // namespace mstest
