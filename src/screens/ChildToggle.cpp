#include "screens/ChildToggle.h"

#include "children/CheckText.h"
#include "children/ToggleLook.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/ScreenKit.h"

CheckText& BuildChildToggle(Node& parent, const std::string& name, Rect rect, TextKey leftText, TextKey rightText,
                            const std::string& prefsKey, Color leftColor, Color rightColor) {
  Node& track = parent.AddChild(name);
  track.SetRect(rect);
  kit::Panel(track, Theme::field, rect.size.y / 2);
  Button& button = track.Add<Button>();
  button.SetColors(kit::Tint());

  const float knobWidth = rect.size.x / 2 - 8;
  Node& knobNode = track.AddChild(name + "-knob");
  knobNode.SetRect(Rect::At({0.5f, 0.5f}, {knobWidth, rect.size.y - 16}));
  Image& knob = kit::Panel(knobNode, leftColor, (rect.size.y - 16) / 2);
  CheckText& toggle = knobNode.Add<CheckText>();
  toggle.leftPos = -rect.size.x / 4 + 2;
  toggle.rightPos = rect.size.x / 4 - 2;
  toggle.prefsString = prefsKey;
  toggle.Left(true);

  Text& l = kit::Label(track, name + "-left", kit::TopLeft(0, 0, rect.size.x / 2, rect.size.y), leftText,
                       Theme::bodySize, Theme::onAccent, FontWeight::Bold);
  l.SetAlign(TextAlign::Center);
  Text& r = kit::Label(track, name + "-right", kit::TopLeft(rect.size.x / 2, 0, rect.size.x / 2, rect.size.y),
                       rightText, Theme::bodySize, Theme::textSecondary, FontWeight::Bold);
  r.SetAlign(TextAlign::Center);

  ToggleLook& look = track.Add<ToggleLook>();
  look.toggle = Weak<CheckText>(&toggle);
  look.knob = Weak<Image>(&knob);
  look.leftText = Weak<Text>(&l);
  look.rightText = Weak<Text>(&r);
  look.leftColor = leftColor;
  look.rightColor = rightColor;

  Weak<CheckText> ref(&toggle);
  button.AddOnClick([ref] {
    if (ref) ref->OnClick();
  });
  return toggle;
}
