// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Validator.h"

class Text;
class Graphic;

enum class ContentType {
  Standard,       // any single-line text
  IntegerNumber,  // digits and a leading '-'
  DecimalNumber,  // digits, one '.' or ',' and a leading '-'
};

// A one-line text field. It shows its text in a Text child (or the placeholder when empty),
// takes typed UTF-8 text while focused, edits by whole code points, and draws a steady caret.
// An edit ends on Enter or when the field loses the focus: the validators are asked, the
// first failing message is shown in the message label (or cleared), and the end-of-edit
// handlers run with the text.
class InputField : public Element, public PointerTarget {
 public:
  void SetTextComponent(Text& text);
  void SetPlaceholder(Text& placeholder);
  void SetMessageText(Text& message);

  const std::string& GetText() const { return text_; }
  // Replaces the text without an end-of-edit event; the caret goes to the end.
  void SetText(std::string_view text);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  // At most this many code points (0 = no limit).
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }

  void AddOnEndEdit(std::function<void(const std::string&)> handler) { onEndEdit_.push_back(std::move(handler)); }
  void AddOnValueChanged(std::function<void(const std::string&)> handler) {
    onValueChanged_.push_back(std::move(handler));
  }
  void AddValidator(std::unique_ptr<Validator> validator) { validators_.push_back(std::move(validator)); }
  // Asks every validator; shows the first failing message or clears it. True when all pass.
  bool Validate();
  const std::string& Message() const { return message_; }

  // Gives the field the keyboard focus.
  void Select();
  // Starts editing: the focus, with the caret at the end.
  void Activate();
  bool IsFocused() const { return focused_; }
  // When set, Escape is left to the screen (its back button) instead of ending the edit
  // here: for a field whose screen ends the edit itself as the parent leaves.
  void SetEscapeToScreen(bool toScreen) { escapeToScreen_ = toScreen; }
  // The caret as a byte offset into the text, always on a code point boundary.
  size_t Caret() const { return caret_; }

  // Inserts typed text at the caret, keeping only what the content type allows.
  void Insert(std::string_view text);
  // Removes the code point before (Backspace) or after (Delete) the caret.
  void Backspace();
  void DeleteForward();
  // Whether a code point may go in at a byte offset of the current text.
  bool Accepts(char32_t codePoint, size_t at) const;

  bool AcceptsPress() const override { return true; }
  bool IsSelectable() const override { return true; }
  bool TakesFocusOnPress() const override { return true; }
  bool WantsTextInput() const override { return focused_; }
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(const InputEvent& event) override;
  void OnTextInput(std::string_view text) override;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  // Marks the field and its text as changed.
  void Repaint();
  void Changed();
  void EndEdit();
  void ShowText();

  std::string text_;
  size_t caret_ = 0;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  bool focused_ = false;
  bool escapeToScreen_ = false;
  bool editing_ = false;
  bool validated_ = false;
  std::string message_;
  Weak<Text> textComponent_;
  Weak<Text> placeholder_;
  Weak<Text> messageText_;
  std::vector<std::function<void(const std::string&)>> onEndEdit_;
  std::vector<std::function<void(const std::string&)>> onValueChanged_;
  std::vector<std::unique_ptr<Validator>> validators_;
};
