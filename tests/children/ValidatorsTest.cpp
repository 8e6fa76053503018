// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <memory>

#include "children/Example07LengthValidation.h"
#include "children/Example07LetterValidation.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

namespace {

// Checks the two name validators, first called directly on a table of texts and then attached to
// an input field, where they run on its text and share one message. The limit of 10 counts UTF-16
// units, so five emoji fit exactly and one more letter is too long. Only A-Z, a-z and spaces pass
// as letters, and an empty text passes both.
TEST(Example07Validation, LengthAndLettersOnTheirOwn) {
  struct Case {
    const char* text;
    bool shortEnough;
    bool lettersOnly;
  } cases[] = {
      {"", true, true},
      {"Ana Maria", true, true},
      {"Alexandrina", false, true},  // 11 letters
      {"ĂăÂâÎîȘșȚț", true, false},   // ten code points, diacritics are not A-Z
      {"ĂăÂâÎîȘșȚțx", false, false},
      {"\U0001F476\U0001F476\U0001F476\U0001F476\U0001F476", true, false},  // ten UTF-16 units
      {"\U0001F476\U0001F476\U0001F476\U0001F476\U0001F476a", false, false},
      {"Jean-Luc", true, false},
      {"O'Neil", true, false},
      {"Ana2", true, false},
  };
  Example07LengthValidation length;
  Example07LetterValidation letters;
  for (const auto& c : cases) {
    std::string message;
    EXPECT_EQ(length.IsTextValid(c.text, message), c.shortEnough) << c.text;
    EXPECT_EQ(message, c.shortEnough ? "" : "Must be at most 10 characters") << c.text;
    // Without this, the length message from "Alexandrina" could remain when the letter check,
    // which that name passes, expects no message.
    message.clear();
    EXPECT_EQ(letters.IsTextValid(c.text, message), c.lettersOnly) << c.text;
    EXPECT_EQ(message, c.lettersOnly ? "" : "Must only contain letters") << c.text;
  }
}

TEST(Example07Validation, AttachedToAFieldTheyShowTheirMessage) {
  World world(Services::ForTests());
  Node& n = world.Root().AddChild("field");
  InputField& field = n.Add<InputField>();
  Text& message = n.AddChild("message").Add<Text>();
  field.SetMessageText(message);
  auto length = std::make_unique<Example07LengthValidation>();
  auto letters = std::make_unique<Example07LetterValidation>();
  length->Init(field);
  letters->Init(field);
  // The plain pointers are taken before the moves below, which leave both unique_ptrs null; from
  // then on the field owns the validators.
  Example07LengthValidation* l = length.get();
  Example07LetterValidation* t = letters.get();
  field.AddValidator(std::move(length));
  field.AddValidator(std::move(letters));

  field.SetText("Ana");
  EXPECT_TRUE(l->IsTextValid());
  EXPECT_TRUE(t->IsTextValid());
  // Four characters are short enough, so the digit alone must decide which message appears.
  field.SetText("Ana3");
  EXPECT_TRUE(l->IsTextValid());
  EXPECT_FALSE(t->IsTextValid());
  EXPECT_EQ(field.Message(), "Must only contain letters");
  // Eleven letters reverse the outcome: the letter check now passes, and its earlier message must
  // give way to the length one.
  field.SetText("Maximiliana");
  EXPECT_FALSE(l->IsTextValid());
  EXPECT_EQ(field.Message(), "Must be at most 10 characters");
}

}  // namespace
