// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Text.h"
#include "ui/PillFit.h"

namespace {

// A pill 140 wide whose right edge is at x = 600, with a bold label of 28.
struct Pill {
  World world{Services::ForTests()};
  Node* node = nullptr;
  Text* label = nullptr;
  PillFit* fit = nullptr;

  explicit Pill(const char* text, float maxWidth) {
    node = &world.Root().AddChild("pill");
    Rect r = Rect::At({0.0f, 0.5f}, {140, 88}, {460, 0});
    r.pivot = {0.0f, 0.5f};
    node->SetRect(r);
    Node& l = node->AddChild("label");
    l.SetRect(Rect::Fill());
    label = &l.Add<Text>();
    label->SetText(text);
    label->SetFontSize(28);
    label->SetWeight(FontWeight::Bold);
    label->SetAlign(TextAlign::Center);
    fit = &node->Add<PillFit>();
    fit->label = Weak<Text>(*label);
    fit->keep = PillFit::Keep::Right;
    fit->maxWidth = maxWidth;
    world.Step(1.0f / 60.0f);
  }
  float Room() const { return node->GetRect().size.x - label->Layout().Size().x; }
  float Right() const { return node->GetWorldRect().Right(); }
};

}  // namespace

TEST(PillFit, KeepsThePaddingByGrowingThePillThenShrinkingTheType) {
  const float right = Pill("Edit", 0).Right();
  {
    Pill p("Edit", 220);  // fits already: nothing changes
    EXPECT_FLOAT_EQ(p.node->GetRect().size.x, 140.0f);
    EXPECT_FLOAT_EQ(p.label->FontSize(), 28.0f);
  }
  {
    Pill p("Modifică", 220);  // grows to the left, its right edge stays
    EXPECT_GT(p.node->GetRect().size.x, 140.0f);
    EXPECT_GE(p.Room(), 2 * Theme::pillPadding);
    EXPECT_FLOAT_EQ(p.Right(), right);
    EXPECT_FLOAT_EQ(p.label->FontSize(), 28.0f);
  }
  {
    Pill p("Evaluează acum", 0);  // may not grow: the type gets smaller
    EXPECT_FLOAT_EQ(p.node->GetRect().size.x, 140.0f);
    EXPECT_LT(p.label->FontSize(), 28.0f);
    EXPECT_TRUE(p.Room() >= 2 * Theme::pillPadding || p.label->FontSize() == p.fit->minFontSize);
  }
  {
    Pill p("Edit", 220);  // a later text is fitted again
    p.label->SetText("Evaluează acum");
    p.world.Step(1.0f / 60.0f);
    EXPECT_GE(p.Room(), 2 * Theme::pillPadding - 0.01f);
  }
}
