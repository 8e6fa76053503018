// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engagement/FacebookPost.h"
#include "engine/core/World.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DesktopSocial.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "engine/platform/TestSocial.h"
#include "i18n/LanguageManager.h"
#include "ui/ToastTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Both halves of this token matter to other tests: the refresh test searches the log for "SECRET"
// and "1017". If tokenString or userId change, change those searches too, or they will pass
// without checking anything.
AccessToken SecretToken() {
  AccessToken token;
  token.tokenString = "EAAB-SECRET-TOKEN";
  token.expirationTime = "2026-05-14T12:00:00Z";
  token.permissions = {"public_profile", "email"};
  token.userId = "1017";
  token.lastRefresh = "2026-03-15T11:00:00Z";
  token.graphDomain = "facebook";
  return token;
}

// Tests here play both sides of the conversation. They call a method of post as a tap would, then
// act as the SDK by invoking the callbacks that social has stored, and finally compare the exact
// log lines or the toast. GoogleTest builds a new fixture for each test, so no login or log line
// carries over.
class FacebookPostTest : public ::testing::Test {
 protected:
  FacebookPostTest() {
    Node& node = world.Root().AddChild("facebook");
    post = &node.Add<FacebookPost>();
    // Without this flush the component would not be ready for the test body, which uses Instance()
    // and the tap methods without stepping a frame first.
    world.FlushActivation();
  }

  // The log lines written since the last call.
  Lines Logged() {
    // The lines are copied before Clear, so the returned list stays intact. A bare call to
    // Logged() is used as well, to throw away the lines of a setup step.
    Lines lines = log.Lines();
    log.Clear();
    return lines;
  }

  // world has to stay the first member: members initialise in declaration order, and the two
  // references below are taken from it.
  World world{Services::ForTests()};
  // A cast to a reference throws std::bad_cast on a mismatch, so a different test service would
  // stop the test during setup instead of giving a null pointer.
  TestSocial& social = dynamic_cast<TestSocial&>(world.Social());
  RecordingLog& log = dynamic_cast<RecordingLog&>(world.Log());
  FacebookPost* post = nullptr;
};

TEST_F(FacebookPostTest, FirstLoginInitialisesAndAsksForBothLoginsAtOnceLaterTapsOnlyLogOut) {
  ASSERT_EQ(FacebookPost::Instance(), post);
  // The token has to be in place before the tap, because LoginFacebook logs it between the
  // initialisation line and the "Starting FB LOGIN" line.
  social.token = SecretToken();
  post->LoginFacebook();
  EXPECT_EQ(social.initCalls, 1);
  // ASSERT stops the test here if a login is missing; the lines below index logins[0] and
  // logins[1].
  ASSERT_EQ(social.logins.size(), 2u) << "the publish login does not wait for the read login's answer";
  EXPECT_FALSE(social.logins[0].publish);
  EXPECT_EQ(social.logins[0].permissions, (Lines{"public_profile", "email"}));
  EXPECT_TRUE(social.logins[1].publish);
  EXPECT_EQ(social.logins[1].permissions, Lines{"publish_actions"});
  // Comparing the whole list also proves that the token string is in none of the lines, and that
  // the user id is replaced by a fixed text.
  EXPECT_EQ(Logged(),
            (Lines{"OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'",
                   "FB access token: {ExpirationTime: 2026-05-14T12:00:00Z, Permissions: [public_profile, "
                   "email], UserId: (kept out of the log), LastRefresh: 2026-03-15T11:00:00Z, GraphDomain: facebook}",
                   "Starting FB LOGIN"}));

  // No login has been answered yet, and still this tap logs out: the choice depends on the earlier
  // tap, not on a successful sign-in.
  post->LoginFacebook();
  EXPECT_EQ(social.logOutCalls, 1);
  EXPECT_EQ(social.initCalls, 1);
  EXPECT_EQ(social.logins.size(), 2u);
}

TEST_F(FacebookPostTest, ReadLoginLogsTheErrorAndTheSignedInState) {
  post->LoginFacebook();
  Logged();
  struct Case {
    bool loggedIn;
    const char* error;
    Lines lines;
  } cases[] = {{true, "", {"LOGIN: callback 2 - ", "Facebook login successfull"}},
               {false, "Permission denied", {"LOGIN: callback 2 - Permission denied", "User cancelled login"}}};
  // The stored callback can be invoked repeatedly. Its second line follows social.loggedIn at the
  // moment of the call, while the error text comes from the result.
  for (const auto& c : cases) {
    social.loggedIn = c.loggedIn;
    SocialResult result;
    result.error = c.error;
    social.logins[0].callback(&result);
    EXPECT_EQ(Logged(), c.lines) << c.error;
  }
  social.loggedIn = false;
  // A null result is logged as a login without error text, and the signed-in state still decides
  // the second line.
  social.logins[0].callback(nullptr);
  EXPECT_EQ(Logged(), (Lines{"LOGIN: callback 2 - ", "User cancelled login"}));
}

// The account's name is read from a JSON object only, and never written to the log.
TEST_F(FacebookPostTest, PublishLoginResultLogsTheNameOnlyFromAJsonObject) {
  post->LoginFacebook();
  Logged();
  struct Case {
    const char* raw;
    Lines lines;
  } cases[] = {
      {R"({"name":"Ana Pop","id":"1017"})", {"FB result: Cancelled: False", "FB login: a name of 7 bytes"}},
      {R"({"id":"1017"})", {"FB result: Cancelled: False"}},
      {"<html>Bad gateway</html>", {"FB result: Cancelled: False"}},
      {R"(["name","Ana"])", {"FB result: Cancelled: False"}},
      {R"({"name":)", {"FB result: Cancelled: False"}},
      {"", {"FB result: Cancelled: False"}},
      {R"({"name":7})", {"FB result: Cancelled: False", "FB login: a name of 1 bytes"}},
  };
  // The count is the length of the name's text: "Ana Pop" gives 3 + 1 + 3 = 7, and the number 7 is
  // read as the text "7", giving 1. An array, HTML or cut-off JSON must neither throw nor add a
  // line.
  for (const auto& c : cases) {
    SocialResult result;
    result.rawResponse = c.raw;
    social.logins[1].callback(&result);
    EXPECT_EQ(Logged(), c.lines) << c.raw;
  }
  SocialResult cancelled;
  cancelled.cancelled = true;
  cancelled.error = "User closed the dialog";
  // The error text goes directly after "FB result:", with no space of its own. A cancelled result
  // still gets the full line, whereas a null one gets a fixed text ending in a newline.
  social.logins[1].callback(&cancelled);
  EXPECT_EQ(Logged(), Lines{"FB result:User closed the dialog Cancelled: True"});
  social.logins[1].callback(nullptr);
  EXPECT_EQ(Logged(), Lines{"Null Response\n"});
}

TEST_F(FacebookPostTest, ShareButtonSharesTheConfiguredLinkAndReportsLikeALogin) {
  // Nobody has logged in here, yet the share is sent. The final log check also shows that the
  // button writes nothing before the answer arrives, unlike Share, and that the post id is left
  // out.
  post->FacebookShare();
  ASSERT_EQ(social.shares.size(), 1u);
  const auto& share = social.shares[0];
  EXPECT_EQ(share.contentUrl, "https://pebblory.org");
  EXPECT_EQ(share.contentTitle, "Pebblory");
  EXPECT_EQ(share.contentDescription, "Monitor the development of your child with this application");
  EXPECT_EQ(share.photoUrl, "https://pebblory.org/share.png");
  ShareResult result;
  result.postId = "99";
  share.callback(&result);
  EXPECT_EQ(Logged(), Lines{"FB result: Cancelled: False"});
}

TEST_F(FacebookPostTest, GeneralShareReportsErrorSuccessOrThePostId) {
  // Spaces in the picture's address become underscores, and the changed address is both sent and
  // logged.
  post->Share("https://pebblory.org/app", "Title", "Text", "https://pebblory.org/my baby picture.png");
  ASSERT_EQ(social.shares.size(), 1u);
  EXPECT_EQ(social.shares[0].photoUrl, "https://pebblory.org/my_baby_picture.png");
  EXPECT_EQ(Logged(), Lines{"https://pebblory.org/my_baby_picture.png"});
  struct Case {
    bool cancelled;
    const char* error;
    const char* postId;
    const char* line;
  } cases[] = {{true, "", "", "ShareLink Error: "},
               {false, "Network unreachable", "", "ShareLink Error: Network unreachable"},
               {true, "Closed", "12", "ShareLink Error: Closed"},
               {false, "", "", "ShareLink success!"},
               {false, "", "1017_42", "ShareLink PostId: 1017_42"}};
  // The rows fix the precedence: a cancellation or an error wins even when a post id is present,
  // as in the row with "Closed" and "12". After that a post id is reported, and plain success
  // comes last.
  for (const auto& c : cases) {
    ShareResult result;
    result.cancelled = c.cancelled;
    result.error = c.error;
    result.postId = c.postId;
    social.shares[0].callback(&result);
    EXPECT_EQ(Logged(), Lines{c.line}) << c.line;
  }
}

TEST_F(FacebookPostTest, AddressesThatAreNotAbsoluteFailBeforeTheSdkIsAsked) {
  EXPECT_THROW(post->Share("pebblory.org", "t", "d", "https://pebblory.org/a.png"), std::invalid_argument);
  EXPECT_THROW(post->Share("https://pebblory.org", "t", "d", ""), std::invalid_argument);
  // The button takes its address from this field, so a bad configured value must fail in the same
  // way as a bad argument to Share.
  post->shareLinkAndroid = "not an address";
  EXPECT_THROW(post->FacebookShare(), std::invalid_argument);
  // One check covers the three calls above: each must throw before a share request is recorded.
  EXPECT_TRUE(social.shares.empty());
}

TEST_F(FacebookPostTest, FirstFrameSwitchesTheSettingsPanelOnOnce) {
  Node& panel = world.Root().AddChild("go-settings");
  panel.SetActive(false);
  // The panel is attached after activation but before the first Step, which is the frame that
  // switches it on.
  post->goSettingsPanel = Weak<Node>(&panel);
  world.Step(1.0f / 60);
  EXPECT_TRUE(post->bWeStarted);
  EXPECT_TRUE(panel.ActiveInHierarchy());
  // Switching the panel off by hand makes a repeat visible: if the second frame ran the start code
  // again, the panel would come back on.
  panel.SetActive(false);
  world.Step(1.0f / 60);
  EXPECT_FALSE(panel.ActiveInHierarchy()) << "only the first frame of the run";
}

TEST_F(FacebookPostTest, HideAndRefreshCallbacksLogWithoutTheSecret) {
  post->LoginFacebook();
  Logged();
  social.hideApp(false);
  social.hideApp(true);
  EXPECT_EQ(Logged(), (Lines{"Is game shown: False", "Is game shown: True"}));

  TokenRefreshResult refreshed;
  refreshed.accessToken = SecretToken();
  // The refresh is ignored while social.loggedIn is false. The same result is passed again after
  // the flag is set, so the flag alone explains the difference.
  post->RefreshCallback(&refreshed);
  EXPECT_TRUE(Logged().empty()) << "nobody is logged in";
  social.loggedIn = true;
  post->RefreshCallback(&refreshed);
  const Lines lines = Logged();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("1017"), std::string::npos) << "the account's id stays out of the log";
  EXPECT_EQ(lines[0].find("SECRET"), std::string::npos);
}

TEST_F(FacebookPostTest, AnAnswerAfterTheServiceIsGoneIsDropped) {
  post->LoginFacebook();
  Logged();
  // The callback held by social outlives the component. After the step below, post must not be
  // used; the late answer has to notice that its receiver is gone and log nothing.
  post->GetNode().Destroy();
  world.Step(1.0f / 60);
  SocialResult result;
  result.rawResponse = R"({"name":"Ana"})";
  social.logins[1].callback(&result);
  EXPECT_TRUE(Logged().empty());
}

// A language table whose texts are their keys, so a test reads which message was chosen.
void KeysAsTexts(World& world) {
  LanguageManager& language = world.Root().AddChild("LanguageManager").Add<LanguageManager>();
  world.FlushActivation();
  // Clearing after the flush drops any texts that activation may have loaded, so the toast can
  // show nothing but keys.
  language.fields.clear();
  for (TextKey key : TextKeys::All()) language.fields[key.String()] = key.String();
}

TEST_F(FacebookPostTest, EachResultTheParentCausedIsToldOnTheToast) {
  KeysAsTexts(world);
  Toast& toast = AddToast(world);

  struct LoginCase {
    bool loggedIn, cancelled;
    const char* error;
    const char* told;
  } logins[] = {{true, false, "", "toastSignedIn"},
                {false, true, "", "toastSignInCancelled"},
                {false, false, "", "toastSignInCancelled"},
                {false, false, "Permission denied", "toastSignInFailed: Permission denied"}};
  post->LoginFacebook();
  // One tap supplies both callbacks for all rows. Being neither signed in nor given an error
  // counts as a cancellation even when the cancelled flag is false, as the third row shows.
  for (const auto& c : logins) {
    social.loggedIn = c.loggedIn;
    SocialResult result;
    result.cancelled = c.cancelled;
    result.error = c.error;
    social.logins[0].callback(&result);
    EXPECT_EQ(toast.Current(), c.told) << c.told;
    // The toast is hidden first, so one that is showing after the publish callback could have come
    // from that callback alone.
    toast.Hide();
    social.logins[1].callback(&result);
    EXPECT_FALSE(toast.IsShowing()) << "the publish log-in of the same tap is not told twice";
  }
  social.loggedIn = true;
  post->LoginFacebook();
  EXPECT_EQ(toast.Current(), "toastSignedOut");

  struct ShareCase {
    bool initialised, cancelled, none;
    const char* error;
    const char* told;
  } shares[] = {{true, false, false, "", "toastShared"},
                {true, true, false, "", "toastShareCancelled"},
                {false, false, false, "SDK not initialised", "toastShareLogInFirst"},
                {true, false, false, "Network unreachable", "toastShareFailed: Network unreachable"},
                {true, false, true, "", "toastShareFailed"}};
  // Neighbouring rows expect different texts, so a toast left from the previous row cannot pass.
  // An SDK that is not initialised leads to the log-in hint instead of the error text, and a null
  // result gives the failure message without a detail.
  for (const auto& c : shares) {
    social.initialised = c.initialised;
    post->FacebookShare();
    ShareResult result;
    result.cancelled = c.cancelled;
    result.error = c.error;
    // Each pass adds another share request, so back() picks the one just made.
    social.shares.back().callback(c.none ? nullptr : &result);
    EXPECT_EQ(toast.Current(), c.told) << c.told;
  }
  post->shareLinkAndroid = "pebblory.org";
  // The bad address is reported twice over: the caller still gets the exception and the parent
  // sees a toast.
  EXPECT_THROW(post->FacebookShare(), std::invalid_argument);
  EXPECT_EQ(toast.Current(), "toastShareBadLink");
}

TEST(FacebookPostOnDesktop, LoginReportsThatSigningInIsNotAvailable) {
  Services services = Services::ForTests();
  // DesktopSocial is built on the browser inside services. Moving services into the World moves
  // the pointer and not the browser itself, so both keep using the same object.
  services.social = std::make_unique<DesktopSocial>(*services.browser);
  World world(std::move(services));
  auto& post = world.Root().AddChild("facebook").Add<FacebookPost>();
  world.FlushActivation();
  post.LoginFacebook();
  // The test invokes no callback here: both logins are answered during the tap itself, each with
  // the same error.
  EXPECT_EQ(dynamic_cast<RecordingLog&>(world.Log()).Lines(),
            (Lines{"OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'", "Starting FB LOGIN",
                   "LOGIN: callback 2 - Signing in is not available on this device", "User cancelled login",
                   "FB result:Signing in is not available on this device Cancelled: False"}));
  post.Share("https://pebblory.org", "Pebblory", "Text", "https://pebblory.org/share.png");
  // The sharer address carries just the link, percent-encoded, so ":" becomes %3A and "/" becomes
  // %2F. Title, text and picture are not part of it.
  EXPECT_EQ(dynamic_cast<RecordingBrowser&>(world.Browser()).Opened(),
            Lines{"https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fpebblory.org"});
  EXPECT_TRUE(dynamic_cast<RecordingLog&>(world.Log()).Contains("ShareLink success!"));
}

TEST(FacebookPostOnDesktop, SharesWithoutALogInAndSaysWhySigningInDoesNothing) {
  Services services = Services::ForTests();
  services.social = std::make_unique<DesktopSocial>(*services.browser);
  World world(std::move(services));
  KeysAsTexts(world);
  Toast& toast = AddToast(world);
  auto& post = world.Root().AddChild("facebook").Add<FacebookPost>();
  world.FlushActivation();

  post.FacebookShare();
  EXPECT_EQ(dynamic_cast<RecordingBrowser&>(world.Browser()).Opened().size(), 1u) << "no log-in needed first";
  EXPECT_EQ(toast.Current(), "toastSharePageOpen");
  post.LoginFacebook();
  EXPECT_EQ(toast.Current(), "toastSignInUnavailable");
  // Hiding the toast proves that the second tap shows the message again.
  toast.Hide();
  post.LoginFacebook();
  EXPECT_EQ(toast.Current(), "toastSignInUnavailable") << "a later tap only signs out, and says why";
}

}  // namespace
