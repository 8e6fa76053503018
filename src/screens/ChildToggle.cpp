// SPDX-License-Identifier: Apache-2.0
#include "screens/ChildToggle.h"

#include "children/CheckText.h"
#include "children/ToggleLook.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Text.h"
#include "screens/ScreenKit.h"

namespace {

// Builds one half of the track: a node with an invisible image, a button and a label. The order of
// calls matters, since the control numbers its sides as they are added: left first is side 0,
// which BuildChildToggle relies on. The label is returned so that ToggleLook can reach it.
Text& Side(Node& track, const ToggleSide& side, float x, Vec2 size, SegmentedControl& control) {
  Node& n = track.AddChild(side.id);
  n.SetRect(kit::TopLeft(x, 0, size.x, size.y));
  n.Add<Image>().SetColor(Color::Hex(0xFFFFFF, 0.0f));  // takes the taps on this side
  control.AddSide(n.Add<Button>());
  Text& label =
      side.key
          ? kit::Label(n, "label", Rect::Fill(), *side.key, Theme::bodySize, Theme::textSecondary, FontWeight::Bold)
          : kit::Label(n, "label", Rect::Fill(), side.text, Theme::bodySize, Theme::textSecondary, FontWeight::Bold);
  label.SetAlign(TextAlign::Center);
  label.SetEllipsize(true);
  return label;
}

// Shared by both public builders. It makes the track, the knob and the two sides, then gives
// ToggleLook weak references to them along with the knob's two resting places and colours.
ToggleLook& Build(Node& parent, const std::string& name, Rect rect, const ToggleSide& left, const ToggleSide& right) {
  Node& track = parent.AddChild(name);
  track.SetRect(rect);
  kit::Panel(track, Theme::field, rect.size.y / 2);
  SegmentedControl& control = track.Add<SegmentedControl>();

  // The knob is 8 narrower than half the track and 16 lower than it, which leaves a rim of 8 above
  // and below.
  const float knobWidth = rect.size.x / 2 - 8;
  Node& knobNode = track.AddChild(name + "-knob");
  knobNode.SetRect(Rect::At({0.5f, 0.5f}, {knobWidth, rect.size.y - 16}));
  Image& knob = kit::Panel(knobNode, left.color, (rect.size.y - 16) / 2);
  // Taps pass through the knob to the side beneath it.
  knob.SetRaycastTarget(false);

  const Vec2 half{rect.size.x / 2, rect.size.y};
  Text& l = Side(track, left, 0, half, control);
  Text& r = Side(track, right, rect.size.x / 2, half, control);

  ToggleLook& look = track.Add<ToggleLook>();
  look.control = Weak<SegmentedControl>(&control);
  look.knobNode = Weak<Node>(&knobNode);
  look.knob = Weak<Image>(&knob);
  look.leftText = Weak<Text>(&l);
  look.rightText = Weak<Text>(&r);
  look.leftColor = left.color;
  look.rightColor = right.color;
  // Knob centres, measured from the track's centre. For a track 400 wide the knob is 192 wide and
  // rests at -98 or 98: on the left it spans -194 to -2, so 6 remain to the track's edge and 2 to
  // the middle.
  look.leftPos = -rect.size.x / 4 + 2;
  look.rightPos = rect.size.x / 4 - 2;
  knobNode.SetOffset({look.leftPos, 0.0f});
  return look;
}

}  // namespace

SegmentedControl& BuildSegmented(Node& parent, const std::string& name, Rect rect, const ToggleSide& left,
                                 const ToggleSide& right) {
  return *Build(parent, name, rect, left, right).control;
}

// Adds a CheckText to the knob node and gives it the same two resting places as the look. It is
// set to the left side here, matching where Build puts the knob.
CheckText& BuildChildToggle(Node& parent, const std::string& name, Rect rect, const ToggleSide& left,
                            const ToggleSide& right, const std::string& prefsKey) {
  ToggleLook& look = Build(parent, name, rect, left, right);
  CheckText& toggle = look.knobNode->Add<CheckText>();
  toggle.leftPos = look.leftPos;
  toggle.rightPos = look.rightPos;
  toggle.prefsString = prefsKey;
  toggle.Left(true);
  look.toggle = Weak<CheckText>(&toggle);

  Weak<CheckText> ref(&toggle);
  // Side 0 is the left. With the toggle on the left, choosing side 1 compares true with false and
  // clicks it; choosing side 0 compares true with true and does nothing.
  look.control->AddOnChange([ref](int side) {
    // The toggle flips on a click of its own; it is clicked only when the other side was chosen.
    if (ref && ref->Left() != (side == 0)) ref->OnClick();
  });
  return toggle;
}
