// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <limits>

#include "ChildrenTestSupport.h"
#include "children/ChildImage.h"
#include "children/ChildScreen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/UnitConverter.h"

namespace {

using childrentest::ChildrenApp;

// An overview as the screen configures it.
struct Overview {
  ChildrenApp& app;
  ChildScreen* screen = nullptr;
  Text *name, *ageMain, *ageInfo, *heightMain, *heightInfo, *weightMain, *weightInfo, *achievements, *cloud;
  Image *picture, *background, *bar;
  bool mainLoaded = false;

  explicit Overview(ChildrenApp& a) : app(a) {
    // Registered before the screen is activated, since an unknown child sends it to Main. The
    // callback keeps the this pointer, so the Overview must not be copied or moved while the world
    // may still call it.
    app.world->RegisterScreen("Main", [this](Node&) { mainLoaded = true; });
    Node& root = app.world->Root().AddChild("overview");
    auto text = [&](const char* id) { return &root.AddChild(id).Add<Text>(); };
    auto image = [&](const char* id) { return &root.AddChild(id).Add<Image>(); };
    name = text("name"), ageMain = text("ageMain"), ageInfo = text("ageInfo"), heightMain = text("heightMain");
    heightInfo = text("heightInfo"), weightMain = text("weightMain"), weightInfo = text("weightInfo");
    achievements = text("achievements"), cloud = text("cloud");
    picture = image("picture"), background = image("background"), bar = image("bar");
    ChildScreen& s = root.Add<ChildScreen>();
    s.childName = Weak<Text>(name);
    s.ageMainText = Weak<Text>(ageMain);
    s.ageInfoText = Weak<Text>(ageInfo);
    s.heightMainText = Weak<Text>(heightMain);
    s.heightInfoText = Weak<Text>(heightInfo);
    s.weightMainText = Weak<Text>(weightMain);
    s.weightInfoText = Weak<Text>(weightInfo);
    s.achievementsMainText = Weak<Text>(achievements);
    s.cloudText = Weak<Text>(cloud);
    s.childImage = Weak<Image>(picture);
    s.background = Weak<Image>(background);
    s.achievementImage = Weak<Image>(bar);
    // A value other than 0 to start with, so that a later check for 0 proves the screen has set
    // the bar.
    bar->SetFillAmount(0.5f);
    // The screen fills its texts here, so the references must be wired above, and a test must set
    // loadId and refresh the child table before it builds an Overview.
    app.world->FlushActivation();
    screen = &s;
  }
};

// A month counts as 30 days, so 365 days give 12. The clock stands at noon: a birth 45 days ahead
// is 44.5 days away, which is cut to -44, and -44 / 30 is cut to -1. Rounding down would give -45
// and -2. The singular is used for 1 but not for -1.
TEST(ChildScreen, AgesInDaysAndMonths) {
  struct Case {
    int daysAgo;
    int days;
    const char* months;
    const char* sentence;
  } cases[] = {
      {29, 29, "0", "Age: 0 months"},
      {30, 30, "1", "Age: 1 month"},
      {365, 365, "12", "Age: 12 months"},
      {-45, -44, "-1", "Age: -1 months"},  // seen at noon: both steps truncate toward zero
  };
  for (const auto& c : cases) {
    ChildrenApp app;
    app.Prefs().SetInt("loadId", app.AddChild("Ana", "F", app.DaysAgo(c.daysAgo)));
    app.data->UpdateChilds();
    Overview o(app);
    EXPECT_EQ(o.screen->Age, c.days) << c.daysAgo;
    EXPECT_EQ(o.ageInfo->GetText(), c.months) << c.daysAgo;
    EXPECT_EQ(o.ageMain->GetText(), c.sentence) << c.daysAgo;
    EXPECT_EQ(o.cloud->GetText(), std::string("Month ") + c.months) << c.daysAgo;
    EXPECT_FALSE(o.mainLoaded);
  }
}

TEST(ChildScreen, FillsTheOverviewOfTheCurrentChild) {
  ChildrenApp app;
  app.AddChild("Ana");
  const int luca = app.AddChild("Luca", "M", "", "50.8", "3.456");
  app.Prefs().SetInt("loadId", luca);
  app.data->UpdateChilds();
  Overview o(app);
  EXPECT_EQ(ChildScreen::Instance.Get(), o.screen);
  EXPECT_EQ(o.screen->id, luca);
  EXPECT_EQ(o.screen->childCpy, app.data->childs->Rows[1]) << "the cached row itself";
  EXPECT_EQ(o.name->GetText(), "Luca");
  EXPECT_EQ(app.Prefs().GetString("babyName"), "Luca");
  EXPECT_EQ(o.picture->Sprite(), "sprites/boy.svg");
  EXPECT_EQ(o.background->Sprite(), "sprites/overview-boy.svg");
  EXPECT_EQ(o.heightInfo->GetText(), "50.8");
  EXPECT_EQ(o.heightMain->GetText(), "Height: 50.8 cm");
  EXPECT_EQ(o.weightInfo->GetText(), "3.46");
  EXPECT_EQ(o.weightMain->GetText(), "Weight: 3.46 kg");
  EXPECT_EQ(o.achievements->GetText(), "So far: 0 milestones reached");
  EXPECT_EQ(o.bar->FillAmount(), 0.0f);
  // No birth date: no number, and the age stays 0.
  EXPECT_EQ(o.ageInfo->GetText(), "");
  EXPECT_EQ(o.ageMain->GetText(), "Age:  months");
  EXPECT_EQ(o.cloud->GetText(), "Month ");
  EXPECT_EQ(o.screen->Age, 0);
}

// The stored values stay metric and are converted for display: 50.8 / 2.54 is 20, and 3.456 kg is
// about 7.619 lb, shown as 7.62.
TEST(ChildScreen, ImperialUnits) {
  ChildrenApp app;
  app.Prefs().SetInt("options_metric", 0);
  app.Prefs().SetInt("options_kg", 0);
  app.Prefs().SetInt("loadId", app.AddChild("Ana", "F", "03/15/2025", "50.8", "3.456"));
  app.data->UpdateChilds();
  Overview o(app);
  EXPECT_EQ(o.heightMain->GetText(), "Height: 20 in");
  EXPECT_EQ(o.weightMain->GetText(), "Weight: 7.62 lbs");
}

// The flag says that the user's unit is the stored one: with true the converter passed in is not
// applied, so 50.8 stays 50.8; with false it gives 20. Between the two locales just the decimal
// mark differs.
TEST(ChildScreen, MeasurementTextRoundsToTwoPlacesInTheLocale) {
  Numbers en("en_US"), ro("ro_RO");
  EXPECT_EQ(ChildScreen::MeasurementText(en, 50.8, true, UnitConverter::ConvertCmToInch), "50.8");
  EXPECT_EQ(ChildScreen::MeasurementText(en, 50.8, false, UnitConverter::ConvertCmToInch), "20");
  EXPECT_EQ(ChildScreen::MeasurementText(en, 3.456, true, UnitConverter::ConvertKgToLb), "3.46");
  EXPECT_EQ(ChildScreen::MeasurementText(ro, 3.456, true, UnitConverter::ConvertKgToLb), "3,46");
}

// What is not a finite number shows a dash, never 0 or Infinity.
TEST(ChildScreen, MeasurementTextShowsADashForWhatIsNoNumber) {
  Numbers en("en_US");
  // An empty value, a text, two numbers out of range and infinity. 1e300 and -1e39 are finite as
  // doubles but beyond the range of a float, so testing the double alone would not be enough.
  const DbValue cases[] = {DbValue{}, DbValue{std::string("abc")}, DbValue{1e300}, DbValue{-1e39},
                           DbValue{std::numeric_limits<double>::infinity()}};
  for (const DbValue& v : cases) {
    EXPECT_EQ(ChildScreen::MeasurementText(en, v, true, UnitConverter::ConvertCmToInch), "–");
    EXPECT_EQ(ChildScreen::MeasurementText(en, v, false, UnitConverter::ConvertKgToLb), "–");
  }
  // 3.4e38 still fits in a float, whose largest value is about 3.403e38, but in pounds it is more
  // than twice as large and does not; the result has to be checked as well as the input.
  EXPECT_EQ(ChildScreen::MeasurementText(en, DbValue{3.4e38}, false, UnitConverter::ConvertKgToLb), "–");
  EXPECT_EQ(ChildScreen::MeasurementText(en, DbValue{int32_t{75}}, true, UnitConverter::ConvertCmToInch), "75");
}

TEST(ChildScreen, AchievedShareIsZeroWithoutMilestones) {
  EXPECT_EQ(ChildScreen::AchievedShare(0, 0), 0.0f);
  // Without milestones there is nothing to divide by, so the share is 0 even if some count as
  // achieved.
  EXPECT_EQ(ChildScreen::AchievedShare(3, 0), 0.0f);
  EXPECT_FLOAT_EQ(ChildScreen::AchievedShare(1, 4), 0.25f);
}

// An empty path and the word default both mean that there is no photo, and the picture then
// follows the sex, where an empty sex gives the girl. A real path gives an empty sprite name, as
// neither built-in picture applies.
TEST(ChildScreen, PictureByPhotoPathAndSex) {
  struct Case {
    const char* photo;
    const char* sex;
    const char* sprite;
  } cases[] = {{"", "M", "boy"},
               {"default", "M", "boy"},
               {"default", "F", "girl"},
               {"", "", "girl"},
               {"/photos/ana.jpg", "F", ""}};
  for (const auto& c : cases) {
    ResultRow row;
    row.Set("photo_path", std::string(c.photo));
    row.Set("sex", std::string(c.sex));
    EXPECT_EQ(ChildScreen::PictureFor(row, "boy", "girl"), c.sprite) << c.photo << " " << c.sex;
  }
}

TEST(ChildScreen, AnUnknownChildSendsTheUserBackToMain) {
  for (int loadId : {-1, 9999}) {
    ChildrenApp app;
    app.AddChild("Ana");
    app.data->UpdateChilds();
    app.Prefs().SetInt("loadId", loadId);
    Overview o(app);
    // The change of screen takes effect in a frame, so one has to run before the check.
    app.world->Step(0.01f);
    EXPECT_TRUE(o.mainLoaded) << loadId;
  }
}

TEST(ChildImage, ShowsThePictureElsewhereOrHidesItWithoutAChild) {
  ChildrenApp app;
  const int luca = app.AddChild("Luca", "M");
  app.data->UpdateChilds();
  for (int loadId : {luca, -1}) {
    app.Prefs().SetInt("loadId", loadId);
    Node& holder = app.world->Root().AddChild("holder");
    Image& picture = holder.AddChild("picture").Add<Image>();
    ChildImage& image = holder.AddChild("script").Add<ChildImage>();
    image.childImage = Weak<Image>(&picture);
    app.world->Step(0.01f);
    // The script hides its parent, which also holds the picture, and not just the image.
    EXPECT_EQ(holder.ActiveSelf(), loadId != -1) << loadId;
    if (loadId != -1) {
      EXPECT_EQ(picture.Sprite(), "sprites/boy.svg");
      EXPECT_EQ(app.Prefs().GetString("babyName"), "Luca");
    }
    holder.Destroy();
  }
}

}  // namespace

// FindChild() looks in the table held in memory; LoadChild() reads it again when the id is
// missing. Luca is added after UpdateChilds(), so the first finds nothing and the second does, and
// leaves the refreshed table for later look-ups.
TEST(ChildScreen, LoadChildReadsTheTableAgainForAChildStoredSinceItWasRead) {
  ChildrenApp app;
  const int ana = app.AddChild("Ana");
  app.data->UpdateChilds();
  const int luca = app.AddChild("Luca", "M");
  EXPECT_EQ(ChildScreen::FindChild(luca), nullptr) << "not in the table as read";
  ResultRowPtr row = ChildScreen::LoadChild(luca);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetString("baby_name"), "Luca");
  EXPECT_EQ(ChildScreen::FindChild(luca), row) << "the table itself is fresh";
  EXPECT_NE(ChildScreen::LoadChild(ana), nullptr);
  // An id that is missing even after a fresh read gives null, so callers must check.
  EXPECT_EQ(ChildScreen::LoadChild(999), nullptr);
}
