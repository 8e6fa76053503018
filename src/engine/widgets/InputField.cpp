// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/ValidUtf8.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"

namespace {

// Edits one line of UTF-8 text held as bytes, with a caret that is a byte offset kept on code
// point boundaries. Typed text passes a filter before it enters the string; each edit then
// refreshes the text and placeholder, notifies the value handlers and marks the area for
// repainting. Gaining focus opens an edit and losing it closes the edit, which validates the text
// and runs the end-of-edit handlers once. Text set from code skips both kinds of handler.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a code point, so a two-byte "é" adds 1.
size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !IsContinuation(static_cast<unsigned char>(c));
  return n;
}

}  // namespace

void InputField::SetTextComponent(Text& text) {
  textComponent_ = Weak<Text>(text);
  ShowText();
}
void InputField::SetPlaceholder(Text& placeholder) {
  placeholder_ = Weak<Text>(placeholder);
  ShowText();
}
void InputField::SetMessageText(Text& message) {
  messageText_ = Weak<Text>(message);
  message.SetText(message_);
}

void InputField::Repaint() {
  // The field and its text (where the caret is drawn): nothing else changes.
  const WorldRect r = GetNode().GetWorldRect();
  WorldRect area{r.x - 4.0f, r.y - 4.0f, r.width + 8.0f, r.height + 8.0f};
  if (Text* t = textComponent_.Get()) {
    const std::optional<WorldRect> text = t->PaintArea();
    // Without a known text area the bounds can't be computed, so the whole world is marked
    // instead.
    if (!text) {
      GetWorld().MarkDirty();
      return;
    }
    // Takes the union of both areas, since text may reach beyond the field's own rectangle.
    const float l = std::min(area.Left(), text->Left()), rr = std::max(area.Right(), text->Right());
    const float b = std::min(area.Bottom(), text->Bottom()), top = std::max(area.Top(), text->Top());
    area = {l, b, rr - l, top - b};
  }
  GetWorld().MarkDirty(area);
}

void InputField::ShowText() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Text* p = placeholder_.Get()) {
    // Only the placeholder's own area changes when it comes and goes.
    if (const std::optional<WorldRect> area = p->PaintArea())
      p->GetNode().SetActive(text_.empty(), *area);
    else
      p->GetNode().SetActive(text_.empty());
  }
  Repaint();
}

void InputField::SetText(std::string_view text) {
  // Setting the same text again leaves the caret where it is.
  if (text_ == text) return;
  text_ = std::string(text);
  caret_ = text_.size();
  ShowText();
  // Until the first validation no message appears; after it, each change checks the text again so
  // the message stays current.
  if (validated_) Validate();
}

bool InputField::Accepts(char32_t cp, size_t at) const {
  if (utf8::IsControl(cp) || cp == 0x2028 || cp == 0x2029) return false;  // one line, no controls
  if (contentType_ == ContentType::Standard) return true;
  // Nothing goes before a leading minus.
  if (at == 0 && !text_.empty() && text_[0] == '-') return false;
  if (cp >= '0' && cp <= '9') return true;
  // A minus fits only at offset 0, and the check above has already refused a second one: "5" can
  // become "-5", but "-5" can't become "--5".
  if (cp == '-') return at == 0;
  if (contentType_ == ContentType::DecimalNumber && (cp == '.' || cp == ','))
    return text_.find_first_of(".,") == std::string::npos;
  return false;
}

void InputField::Insert(std::string_view typed) {
  bool changed = false;
  size_t count = CountCodePoints(text_);
  for (size_t i = 0; i < typed.size();) {
    // A lone surrogate (from a UTF-16 source) is stored as U+FFFD, never as invalid UTF-8;
    // a stray or cut-off byte is dropped.
    const size_t from = i;
    // Next moves i past what it read; the loop has no other step, so each pass relies on that.
    const char32_t cp = utf8::Next(typed, i);
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    // An encoded surrogate takes three bytes starting with 0xED. Together with a U+FFFD that was
    // really typed, it is told apart here from the replacement that stands for a broken byte.
    const bool surrogate = i - from == 3 && static_cast<unsigned char>(typed[from]) == 0xED;
    const bool typedReplacement = typed.substr(from, i - from) == "\xEF\xBF\xBD";
    if (cp == utf8::kReplacement && !surrogate && !typedReplacement) continue;
    // Each code point is checked against the text as it already stands, so pasting "1.2.3" into an
    // empty decimal field gives "1.23".
    if (!Accepts(cp, caret_)) continue;
    std::string bytes;
    utf8::Append(cp, bytes);
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
    ++count;
    changed = true;
  }
  // A whole paste raises one change event, and a paste with nothing accepted raises none.
  if (changed) Changed();
}

void InputField::Backspace() {
  if (caret_ == 0) return;
  // Steps back over continuation bytes to the start of the code point: in "aé" with the caret at
  // 3, start goes from 2 to 1 and two bytes are erased.
  size_t start = caret_ - 1;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text_[start]))) --start;
  text_.erase(start, caret_ - start);
  caret_ = start;
  Changed();
}

void InputField::DeleteForward() {
  if (caret_ >= text_.size()) return;
  size_t end = caret_ + 1;
  while (end < text_.size() && IsContinuation(static_cast<unsigned char>(text_[end]))) ++end;
  text_.erase(caret_, end - caret_);
  Changed();
}

void InputField::Changed() {
  // Also opens an edit when code inserts text into an unfocused field, so a later EndEdit reports
  // it.
  editing_ = true;
  ShowText();
  if (validated_) Validate();
  // Handlers and text are copied first: a handler may add another handler or change the text, and
  // the loop must neither lose its iterators nor pass different texts to different handlers.
  const auto handlers = onValueChanged_;
  const std::string text = text_;
  for (const auto& h : handlers) GetWorld().Invoke(this, "value changed", [&] { h(text); });
}

bool InputField::Validate() {
  validated_ = true;
  std::string message;
  bool ok = true;
  for (const auto& v : validators_) {
    // Stops at the first failure, so the order in which validators were added decides which
    // message is shown.
    if (!v->IsTextValid(text_, message)) {
      ok = false;
      break;
    }
    // Drops anything a passing validator wrote, so it can't be shown as the message of a later one
    // that fails.
    message.clear();
  }
  message_ = ok ? std::string() : message;
  if (Text* m = messageText_.Get()) {
    m->SetText(message_);
    // The label is hidden whenever the message is empty, even if a validator failed without giving
    // one.
    m->GetNode().SetActive(!message_.empty());
  }
  return ok;
}

void InputField::Select() {
  // With a router, OnSelect is reached through Focus, which first deselects the previous holder;
  // without one it is called directly.
  if (InputRouter* router = InputRouter::Of(GetWorld()))
    router->Focus(this);
  else
    OnSelect();
}

void InputField::Activate() {
  Select();
  // Focus does nothing when the field already has the focus, so the caret is moved to the end here
  // as well.
  caret_ = text_.size();
  Repaint();
}

void InputField::OnSelect() {
  focused_ = true;
  // Focus alone opens an edit, so the end-of-edit handlers run on leaving even if nothing was
  // typed.
  editing_ = true;
  caret_ = text_.size();
  Repaint();
}

void InputField::OnDeselect() {
  // Cleared before EndEdit, so the handlers already see the field as unfocused.
  focused_ = false;
  Repaint();
  EndEdit();
}

void InputField::EndEdit() {
  if (!editing_) return;
  // Cleared before the handlers run, so a handler that causes another EndEdit doesn't start them
  // again.
  editing_ = false;
  // The result doesn't hold the handlers back; they receive invalid text too.
  Validate();
  const auto handlers = onEndEdit_;
  const std::string text = text_;
  for (const auto& h : handlers) GetWorld().Invoke(this, "end edit", [&] { h(text); });
}

// Returning true marks the key as used, and the router then passes it no further.
bool InputField::OnKey(const InputEvent& event) {
  switch (event.key) {
    case Key::Backspace:
      Backspace();
      return true;
    case Key::Delete:
      DeleteForward();
      return true;
    case Key::Left:
      if (caret_ > 0) {
        // Moves at least one byte, then on to the start of a code point, so the caret never stops
        // inside a multi-byte character.
        do --caret_;
        while (caret_ > 0 && IsContinuation(static_cast<unsigned char>(text_[caret_])));
        Repaint();
      }
      return true;
    case Key::Right:
      if (caret_ < text_.size()) {
        do ++caret_;
        while (caret_ < text_.size() && IsContinuation(static_cast<unsigned char>(text_[caret_])));
        Repaint();
      }
      return true;
    case Key::Home:
      caret_ = 0;
      Repaint();
      return true;
    case Key::End:
      caret_ = text_.size();
      Repaint();
      return true;
    case Key::Escape:
      // Returning false lets the router offer Escape to the open modal or, without one, to the
      // active back button.
      if (escapeToScreen_) return false;
      [[fallthrough]];
    case Key::Enter:
      // Ends the edit and gives up the focus.
      if (InputRouter* router = InputRouter::Of(GetWorld()))
        router->Focus(nullptr);
      else {
        focused_ = false;
        EndEdit();
      }
      return true;
    default:
      return false;
  }
}

void InputField::OnTextInput(std::string_view text) { Insert(text); }

void InputField::OnDraw(Canvas& canvas) {
  const auto* background = GetNode().Get<Image>();
  // Drawn before the focus check because the ring helper decides for itself whether to show.
  FocusRing::DrawIfShown(canvas, *this, background ? background->CornerRadius() : 0.0f);
  if (!focused_) return;
  Text* t = textComponent_.Get();
  if (!t || !t->IsActive()) return;
  const WorldRect rect = t->GetNode().GetWorldRect();
  const TextLayout& layout = t->Layout();
  const Vec2 origin = t->LayoutOrigin();
  // Empty text has no line to measure, so the caret's height comes from the font size and it is
  // centred on the text's rectangle: size 20 gives a height of 27.2, from 13.6 above the centre to
  // 13.6 below.
  const float lineHeight = text_.empty() ? t->FontSize() * 1.36f : layout.LineHeight();
  const float x = origin.x + (text_.empty() ? 0.0f : layout.CaretX(caret_));
  const float top = text_.empty() ? rect.Center().y + lineHeight / 2 : origin.y;
  canvas.FillRect({x, top - lineHeight, 2.5f, lineHeight}, Theme::accent, 1.0f);
}
