// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/ValidUtf8.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// Builds a text field with its text, placeholder and message, then types, taps and presses keys to
// check what is stored, shown and reported. Input goes through the router to the field that has
// the focus, so a test first taps, selects or activates the field; Insert and SetText reach it
// without that. The field filters what arrives, keeps the rest as text, and switches the
// placeholder and message nodes on and off. Finished edits are collected in ended by a callback
// that holds this object's address, so a FieldWorld must not be moved.
struct FieldWorld : WidgetWorld {
  FieldWorld() {
    Node& n = world.Root().AddChild("field");
    n.SetRect(Rect::At({0.5f, 0.5f}, {400, 88}));
    n.Add<Image>();
    field = &n.Add<InputField>();
    Node& t = n.AddChild("text");
    t.SetRect(Rect::Fill());
    text = &t.Add<Text>();
    Node& p = n.AddChild("placeholder");
    p.SetRect(Rect::Fill());
    placeholder = &p.Add<Text>();
    placeholder->SetText("Name");
    Node& m = world.Root().AddChild("message");
    message = &m.Add<Text>();
    field->SetTextComponent(*text);
    field->SetPlaceholder(*placeholder);
    field->SetMessageText(*message);
    field->AddOnEndEdit([this](const std::string& t) { ended.push_back(t); });
    Frames();
  }
  // These components belong to nodes of the world and are valid only as long as those nodes are.
  InputField* field;
  Text* text;
  Text* placeholder;
  Text* message;
  std::vector<std::string> ended;
};

// Fills in the message even when the text is valid, so the field has to go by the returned value
// and show nothing when it is true.
class NotEmpty : public Validator {
 public:
  bool IsTextValid(const std::string& text, std::string& message) override {
    message = "Please enter a name";
    return !text.empty();
  }
};

TEST(InputFieldTest, FocusAndThePlaceholderComingAndGoingRedrawOnlyTheField) {
  FieldWorld w;
  const WorldRect field = w.field->GetNode().GetWorldRect();
  // Takes the damage gathered since the last call, so each step is judged alone. The area must
  // reach two opposite corners of the field and still be much lower than the 1280-high screen.
  auto onlyTheField = [&](const char* step) {
    const World::Damage d = w.world.TakeDamage();
    EXPECT_FALSE(d.full) << step;
    for (Vec2 corner : {Vec2{field.Left(), field.Bottom()}, Vec2{field.Right(), field.Top()}})
      EXPECT_TRUE(d.area.Contains(corner)) << step;
    EXPECT_LT(d.area.height, 400.0f) << step;
  };
  // Drops the damage left from building the scene, which would otherwise be counted with the first
  // tap.
  w.world.TakeDamage();
  w.Tap({360, 640});
  onlyTheField("tapped");
  w.Type("A");
  EXPECT_FALSE(w.placeholder->GetNode().ActiveSelf());
  onlyTheField("first character");
  w.field->SetText("");
  w.Frames();
  EXPECT_TRUE(w.placeholder->GetNode().ActiveSelf());
  onlyTheField("emptied");
}

TEST(InputFieldTest, EditsMultiByteTextByWholeCodePoints) {
  FieldWorld w;
  w.Tap({360, 640});
  EXPECT_TRUE(w.field->IsFocused());
  EXPECT_TRUE(w.router->WantsTextInput());
  w.Type("Ștefan ă👶");
  EXPECT_EQ(w.text->GetText(), "Ștefan ă👶");
  EXPECT_FALSE(w.placeholder->GetNode().ActiveSelf());
  w.Key(Key::Backspace);  // the four-byte emoji goes at once
  EXPECT_EQ(w.field->GetText(), "Ștefan ă");
  w.Key(Key::Backspace);
  EXPECT_EQ(w.field->GetText(), "Ștefan ");
  w.Key(Key::Home);
  w.Key(Key::Right);  // past "Ș" (two bytes)
  // The caret is an offset in bytes, not a count of characters.
  EXPECT_EQ(w.field->Caret(), 2u);
  w.Type("â");
  EXPECT_EQ(w.field->GetText(), "Șâtefan ");
  // Typing the two-byte letter moved the caret from 2 to 4. Left brings it back to 2, so Backspace
  // removes the letter before it, and Delete then the one after it.
  w.Key(Key::Left);
  w.Key(Key::Backspace);
  EXPECT_EQ(w.field->GetText(), "âtefan ");
  w.Key(Key::Delete);
  EXPECT_EQ(w.field->GetText(), "tefan ");
  w.Type("a\nb\x01");  // one line, no control characters
  EXPECT_EQ(w.field->GetText(), "abtefan ");
  w.field->Insert("\xC8");  // a cut-off sequence is dropped, not stored
  EXPECT_EQ(w.field->GetText(), "abtefan ");
}

// What reaches a field is stored as valid UTF-8 on one line: a lone surrogate becomes U+FFFD,
// C0 and C1 controls (NEL U+0085, ESC, DEL) are not inserted.
TEST(InputFieldTest, LoneSurrogatesAreReplacedAndControlsLeftOut) {
  // Some literals are split because a hex escape takes in every hex digit that follows: written
  // together, the b or c would become part of the byte before it.
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"a\xED\xA0\x80"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                             // U+D800 alone
      {"\xED\xBF\xBF", "\xEF\xBF\xBD"},  // U+DFFF alone
      {"a\xC2\x85"
       "b\x1B"
       "c\x7F",
       "abc"},
      {"\xC2\x9F\xC2\xA0", "\xC2\xA0"},  // the last C1 control, then a no-break space
      {"\xE0\x80\xAF"
       "x",
       "x"},  // an overlong form is no character
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    FieldWorld w;
    w.field->Insert(c.typed);
    EXPECT_EQ(w.field->GetText(), c.stored) << c.typed;
    // Cleaning the stored text once more changes nothing, which shows that it was valid already.
    EXPECT_EQ(utf8::Valid(w.field->GetText()), w.field->GetText());
  }
  // The three bytes of one surrogate give a single replacement character, and the stray 0xFF gives
  // another.
  EXPECT_EQ(utf8::Valid("a\xED\xA0\x80\xFF"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(InputFieldTest, DecimalNumbersTakeDigitsOneSeparatorAndALeadingMinus) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The characters arrive in one event but are judged one by one against what is kept so far. In
  // "5,0.1" the comma becomes the separator, the later point is refused and the digits go on,
  // which leaves "5,01". In "3-2" the minus no longer stands at the start and is dropped.
  for (Case c :
       {Case{"50.5", "50.5"}, Case{"50,5", "50,5"}, Case{"5.0.1", "5.01"}, Case{"5,0.1", "5,01"}, Case{"-3.2", "-3.2"},
        Case{"3-2", "32"}, Case{"--1", "-1"}, Case{"1e5", "15"}, Case{"٣4", "4"}, Case{" 7 ", "7"}}) {
    FieldWorld w;
    w.field->SetContentType(ContentType::DecimalNumber);
    w.field->Select();
    w.Type(c.typed);
    EXPECT_EQ(w.field->GetText(), c.kept) << c.typed;
  }
  FieldWorld w;
  w.field->SetContentType(ContentType::DecimalNumber);
  w.field->Select();
  w.Type("-12");
  // Home puts the caret before the minus, where even a digit is refused, as "9-12" would be no
  // number.
  w.Key(Key::Home);
  w.Type("9.");  // nothing goes before the minus
  EXPECT_EQ(w.field->GetText(), "-12");
}

TEST(InputFieldTest, EndOfEditOnEnterAndOnFocusLoss) {
  FieldWorld w;
  w.Tap({360, 640});
  w.Type("Ana");
  // Enter also takes the focus away, yet the text must be reported once, not once for the key and
  // again for the lost focus.
  w.Key(Key::Enter);
  EXPECT_FALSE(w.field->IsFocused());
  EXPECT_EQ(w.ended, (std::vector<std::string>{"Ana"}));
  w.Tap({360, 640});
  w.Type("!");
  w.Tap({360, 100});  // somewhere else
  EXPECT_FALSE(w.field->IsFocused());
  EXPECT_EQ(w.ended, (std::vector<std::string>{"Ana", "Ana!"}));
  w.field->SetText("Ion");  // set by code: no end of edit
  EXPECT_EQ(w.ended.size(), 2u);
}

TEST(InputFieldTest, ValidatorMessageIsShownAndCleared) {
  FieldWorld w;
  w.field->AddValidator(std::make_unique<NotEmpty>());
  w.field->Activate();
  // Ending the edit with the text still empty has the validator refuse it.
  w.Key(Key::Enter);
  EXPECT_EQ(w.field->Message(), "Please enter a name");
  EXPECT_EQ(w.message->GetText(), "Please enter a name");
  EXPECT_TRUE(w.message->GetNode().ActiveSelf());
  w.field->Activate();
  w.Type("A");  // once shown, the message follows the text
  EXPECT_EQ(w.field->Message(), "");
  EXPECT_FALSE(w.message->GetNode().ActiveSelf());
  // Emptying the text brings the message back without another Enter.
  w.Key(Key::Backspace);
  EXPECT_EQ(w.message->GetText(), "Please enter a name");
}

TEST(InputFieldTest, CharacterLimitCountsCodePoints) {
  FieldWorld w;
  w.field->SetCharacterLimit(3);
  w.field->Select();
  // Four letters of two bytes each: the limit of 3 keeps six bytes, and it cuts the typed text
  // short instead of refusing it whole.
  w.Type("ăîșț");
  EXPECT_EQ(w.field->GetText(), "ăîș");
}

TEST(InputFieldTest, TabMovesTheFocusBetweenFields) {
  FieldWorld w;
  Node& second = w.world.Root().AddChild("second");
  second.SetRect(Rect::At({0.5f, 0.2f}, {400, 88}));
  InputField& other = second.Add<InputField>();
  w.Frames();
  w.field->Select();
  w.Type("x");
  // Tab ends the first field's edit just as a tap elsewhere does, so "x" is reported, and the next
  // text goes to the second field.
  w.Key(Key::Tab);
  EXPECT_FALSE(w.field->IsFocused());
  EXPECT_TRUE(other.IsFocused());
  EXPECT_EQ(w.ended, (std::vector<std::string>{"x"}));
  w.Type("7");
  EXPECT_EQ(other.GetText(), "7");
}

}  // namespace
