// SPDX-License-Identifier: Apache-2.0
#include "screens/ScreenKit.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "i18n/TranstatedText.h"
#include "ui/ClickSound.h"
#include "ui/PillFit.h"

namespace kit {

Text& Translate(Text& text, TextKey key) {
  // The translating element sits on the text's own node, and the same text is returned so that
  // calls can be nested.
  text.GetNode().Add<TranstatedText>(key);
  return text;
}

// Both the child named "label" and its Text are dereferenced unchecked, so the button must come
// from Pill or PillButton; one from IconButton has only an "icon" child.
Text& ButtonLabel(Button& button) { return *button.GetNode().Find("label")->Get<Text>(); }

Rect TopLeft(float x, float y, float w, float h) {
  // The engine's y runs upwards from the anchor, so y is negated to count down from the top. The
  // pivot moves to the same corner, otherwise the offset would place another point of the
  // rectangle. TopLeft(144, 48, 540, 80) covers x 144 to 684 and 48 to 128 below the parent's top.
  Rect r = Rect::At({0.0f, 1.0f}, {w, h}, {x, -y});
  r.pivot = {0.0f, 1.0f};
  return r;
}

Rect BottomLeft(float x, float y, float w, float h) {
  // Here y already runs the right way and keeps its sign: y 200 with height 120 covers 200 to 320
  // above the parent's bottom.
  Rect r = Rect::At({0.0f, 0.0f}, {w, h}, {x, y});
  r.pivot = {0.0f, 0.0f};
  return r;
}

Text& Label(Node& parent, std::string name, Rect rect, std::string_view text, float size, Color color,
            FontWeight weight) {
  Node& n = parent.AddChild(std::move(name));
  n.SetRect(rect);
  Text& t = n.Add<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetWeight(weight);
  return t;
}

Text& Label(Node& parent, std::string name, Rect rect, TextKey key, float size, Color color, FontWeight weight) {
  // The label is built without text first, and the translating element added to it then supplies
  // the words.
  return Translate(Label(parent, std::move(name), rect, "", size, color, weight), key);
}

Image& Panel(Node& node, Color color, float radius, bool shadow) {
  Image& image = node.Add<Image>();
  image.SetColor(color);
  image.SetCornerRadius(radius);
  // Without the flag no shadow is set at all, which leaves a caller such as Pill free to choose
  // its own.
  if (shadow) image.SetShadow(Theme::CardShadow());
  return image;
}

Button& PillButton(Node& parent, std::string name, Rect rect, TextKey key, Color background, Color textColor) {
  // The click sound is already attached by the overload called here, so adding it again would play
  // it twice.
  Button& b = PillButton(parent, std::move(name), rect, "", background, textColor);
  Translate(ButtonLabel(b), key);
  return b;
}

Image& ScreenBackground(Node& screen) {
  Image& image = screen.Add<Image>();
  image.SetColor(Theme::background.WithAlpha(0.0f));
  return image;
}

ColorBlock Tint() {
  ColorBlock c;
  // The states differ in shade, pressed being the darkest; disabled shares the white of normal and
  // is told apart by its alpha of 0.45 alone.
  c.normal = Color::Hex(0xFFFFFF);
  c.highlighted = Color::Hex(0xFAF6F1);
  c.pressed = Color::Hex(0xD9D0C6);
  c.selected = Color::Hex(0xF4ECE2);
  c.disabled = Color::Hex(0xFFFFFF, 0.45f);
  c.fadeDuration = 0.1f;
  return c;
}

void WithClickSound(Button& button) {
  // The sound element lives on the button's own node, so the reference held by the click handler
  // lasts as long as the button does. Call this once per button, since each call adds another
  // handler.
  ClickSound& sound = button.GetNode().Add<ClickSound>();
  button.AddOnClick([&sound] { sound.OnClick(); });
}

Button& Pill(Node& parent, std::string name, Rect rect, std::string_view text, Color background, Color textColor,
             float textSize) {
  Node& n = parent.AddChild(std::move(name));
  n.SetRect(rect);
  // A radius of half the height makes the ends half circles: a pill 72 high gets 36.
  Image& bg = Panel(n, background, rect.size.y / 2);
  bg.SetShadow(Theme::PillShadow());
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  // The state tints go to the background image, so the label keeps its text colour.
  b.SetTargetGraphic(bg);
  Text& t = Label(n, "label", Rect::Fill(), text, textSize, textColor, FontWeight::Bold);
  t.SetAlign(TextAlign::Center);
  n.Add<PillFit>().label = Weak<Text>(t);  // a longer translation takes a smaller type
  return b;
}

Button& PillButton(Node& parent, std::string name, Rect rect, std::string_view text, Color background,
                   Color textColor) {
  Button& b = Pill(parent, std::move(name), rect, text, background, textColor, Theme::bodySize + 4);
  // Pill itself is silent, so the sound is added here; code that calls Pill directly has to add it
  // itself, as BuildToast does.
  WithClickSound(b);
  return b;
}

Field TextField(Node& parent, std::string name, Rect rect, std::string_view placeholder) {
  // The name is copied rather than moved, because the two child names below are still derived from
  // it.
  Node& n = parent.AddChild(name);
  n.SetRect(rect);
  Image& bg = Panel(n, Theme::field, 22.0f);
  InputField& field = n.Add<InputField>();
  Rect inner = Rect::Fill();
  // On a stretched rectangle the size is relative to the parent, so -56 makes the inner area that
  // much narrower: a field 600 wide leaves 544 for text. Placeholder and typed text share this
  // rectangle and so line up.
  inner.size = {-56.0f, 0.0f};
  Text& ph = Label(n, name + "-placeholder", inner, placeholder, Theme::bodySize, Theme::textSecondary.WithAlpha(0.7f));
  Text& text = Label(n, name + "-text", inner, "");
  text.SetEllipsize(true);
  field.SetTextComponent(text);
  field.SetPlaceholder(ph);
  // The struct holds bare references to elements in the node tree, so it must not be used after
  // the field's node is destroyed.
  return {field, bg, ph};
}

Button& IconButton(Node& parent, std::string name, Rect rect, const std::string& sprite, Color background,
                   bool shadow) {
  Node& n = parent.AddChild(std::move(name));
  n.SetRect(rect);
  // Half the width gives a circle only when the rectangle is square: 88 by 88 gets a radius of 44.
  Image& bg = Panel(n, background, rect.size.x / 2, shadow);
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(bg);
  WithClickSound(b);
  Node& icon = n.AddChild("icon");
  // The icon takes half of each side and stays centred, 44 by 44 on an 88 by 88 button.
  icon.SetRect(Rect::At({0.5f, 0.5f}, {rect.size.x * 0.5f, rect.size.y * 0.5f}));
  Image& i = icon.Add<Image>();
  i.SetSprite(sprite);
  // The icon lies over the background, so it must let taps through to the button's own graphic.
  i.SetRaycastTarget(false);
  return b;
}

Node& Dialog(Node& overlay, float cardTop, float cardHeight) {
  // The overlay is left active, so a caller that wants the dialog hidden at first has to
  // deactivate it. The card is named after it: an overlay "x" gets "x-card".
  overlay.SetRect(Rect::Fill());
  Image& dim = overlay.Add<Image>();
  dim.SetColor(Theme::dim);
  overlay.Add<Modal>();
  Node& card = overlay.AddChild(overlay.Name() + "-card");
  card.SetRect(TopLeft(Theme::margin, cardTop, kCardWidth, cardHeight));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  return card;
}

void SaveErrorBanner(Node& screen) {
  Node& banner = screen.AddChild("save-error");
  banner.SetRect(BottomLeft(Theme::margin, 200, kCardWidth, 120));
  Panel(banner, Theme::card, Theme::cornerRadius, true);
  Text& text = Label(banner, "save-error-text", TopLeft(24, 12, kCardWidth - 48, 96), "", Theme::captionSize + 2,
                     Theme::error, FontWeight::SemiBold);
  text.SetWrap(true);
  // The banner starts hidden and without words; whoever reports a failure has to fill
  // "save-error-text" and activate "save-error".
  banner.SetActive(false);
}

ScrolledColumn ScrollList(Node& viewport, const std::string& contentName, Vec2 cell, float spacing) {
  viewport.Add<Image>().SetColor(Color::Hex(0xFFFFFF, 0.0f));  // takes the drags between rows
  ScrollView& scroll = viewport.Add<ScrollView>();
  Node& content = viewport.AddChild(contentName);
  Rect cr;
  // The anchors span the viewport's top edge, so a width of 0 means the full viewport width. With
  // the pivot on that edge, added rows extend the content downwards and the first row stays in
  // place.
  cr.anchorMin = {0.0f, 1.0f};
  cr.anchorMax = {1.0f, 1.0f};
  cr.pivot = {0.5f, 1.0f};
  cr.size = {0.0f, 0.0f};
  content.SetRect(cr);
  GridLayout& grid = content.Add<GridLayout>();
  grid.SetCellSize(cell);
  grid.SetSpacing({0.0f, spacing});
  grid.SetColumns(1);
  // The fitted height replaces the 0 set above. Without padding, three rows of 100 spaced 10 apart
  // make 320.
  grid.SetFitHeight(true);
  scroll.SetContent(content);
  return {scroll, content, grid};
}

}  // namespace kit
