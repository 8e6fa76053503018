// SPDX-License-Identifier: Apache-2.0
#include "screens/EngagementPanels.h"

#include "engagement/FacebookPost.h"
#include "engagement/RateScript.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"

using namespace kit;

// Two equal pills with a gap of 24: a width of 624 gives 300 each, the second at x + 324.
void BuildEngagementButtons(Node& card, float y, float x, float width) {
  const float w = (width - 24) / 2;
  Button& share = PillButton(card, "share", TopLeft(x, y, w, Theme::touchHeight), TextKeys::share, AppTheme::language,
                             Theme::onAccent);
  // The service is looked up at each tap, not when the button is built, so it may be created later
  // or replaced. Without one the tap does nothing. The login button works the same way.
  share.AddOnClick([] {
    if (FacebookPost* post = FacebookPost::Instance()) post->FacebookShare();
  });
  Button& login = PillButton(card, "login", TopLeft(x + w + 24, y, w, Theme::touchHeight), TextKeys::login,
                             Theme::field, Theme::textSecondary);
  login.AddOnClick([] {
    if (FacebookPost* post = FacebookPost::Instance()) post->LoginFacebook();
  });
}

// Builds the hidden rating question under the node that carries RateScript. That script has to be
// on the node before this call, as it is looked up once here; without it the panel is still built
// but linked to nothing.
void BuildRatePanel(Node& rateNode) {
  RateScript* rate = rateNode.Get<RateScript>();
  Node& overlay = rateNode.AddChild("rate-panel");
  Node& card = Dialog(overlay, 360, 520);
  const float inset = 40.0f;
  const float width = kCardWidth - 2 * inset;
  Node& art = card.AddChild("rate-art");
  // Half of what the card has left beside the 150 wide picture puts it in the middle.
  art.SetRect(TopLeft((kCardWidth - 150) / 2, 36, 150, 120));
  art.Add<Image>().SetSprite("sprites/pebble.svg");
  Text& title = Label(card, "rate-title", TopLeft(inset, 170, width, 56), TextKeys::rateTitle, Theme::headingSize,
                      Theme::textPrimary, FontWeight::Bold);
  title.SetAlign(TextAlign::Center);
  Text& body = Label(card, "rate-body", TopLeft(inset, 236, width, 100), TextKeys::rateBody, Theme::bodySize,
                     Theme::textSecondary);
  body.SetWrap(true);
  body.SetAlign(TextAlign::Center);
  body.SetVerticalAlign(VerticalAlign::Top);
  const float w = (width - 24) / 2;
  // 520 is the height given to Dialog above; the two have to change together to keep the buttons
  // 40 from the bottom edge.
  Button& later = PillButton(card, "rate-later", TopLeft(inset, 520 - 40 - Theme::touchHeight, w, Theme::touchHeight),
                             TextKeys::rateLater, Theme::field, Theme::textSecondary);
  // The back key counts as "later", so it goes through DontRate rather than just closing the
  // panel.
  later.SetBackKey(true);
  Button& yes =
      PillButton(card, "rate-yes", TopLeft(inset + w + 24, 520 - 40 - Theme::touchHeight, w, Theme::touchHeight),
                 TextKeys::rateYes, Theme::accent, Theme::onAccent);
  Weak<RateScript> ref(rate);
  later.AddOnClick([ref] {
    if (ref) ref->DontRate();
  });
  yes.AddOnClick([ref] {
    if (ref) ref->Rate();
  });
  overlay.SetActive(false);
  // Gives the script its panel, through which it can reach the question that was just hidden.
  if (rate) rate->popPanel = Weak<Node>(&overlay);
}
