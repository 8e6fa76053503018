// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "engine/platform/DesktopSocial.h"

namespace {

// Checks the desktop sign-in and sharing service against a browser that records the addresses it
// is told to open. Both log-in calls come back with the same error through their callback and
// leave no token, while a share succeeds by passing one web address to the browser. The last test
// covers the access token's summary, which lists its details but leaves out the token text.
TEST(DesktopSocial, InitialisesAtOnceAndRefusesEverySignIn) {
  RecordingBrowser browser;
  DesktopSocial social(browser);
  bool ready = false;
  social.Init([&] { ready = social.IsInitialized(); }, [](bool) { FAIL() << "nothing covers the app"; });
  EXPECT_TRUE(ready) << "initialised before the completion callback runs";

  std::vector<std::string> errors;
  // A null result is turned into "(none)", so it would fail the comparison below instead of
  // crashing.
  auto collect = [&](const SocialResult* r) { errors.push_back(r ? r->error : "(none)"); };
  social.LogInWithReadPermissions({"public_profile", "email"}, collect);
  social.LogInWithPublishPermissions({"publish_actions"}, collect);
  // Demands exactly two errors, so each call must have run its callback once before returning.
  EXPECT_EQ(errors, std::vector<std::string>(2, DesktopSocial::kSignInUnavailable));
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_FALSE(social.CurrentAccessToken().has_value());
}

TEST(DesktopSocial, SharingOpensTheWebSharePageForTheEncodedLink) {
  RecordingBrowser browser;
  DesktopSocial social(browser);
  ShareResult got;
  auto keep = [&](const ShareResult* r) { got = *r; };

  // The web page needs no initialised SDK: the share works before any log-in.
  EXPECT_TRUE(social.SharesInBrowser());
  social.ShareLink("https://pebblory.org/a b?x=1&y=ä#top", "t", "d", "https://pebblory.org/p.png", keep);
  // The space becomes %20 and ä its two UTF-8 bytes; an unescaped & or # would end the u parameter
  // early.
  EXPECT_EQ(browser.Opened(),
            std::vector<std::string>{"https://www.facebook.com/sharer/sharer.php?u="
                                     "https%3A%2F%2Fpebblory.org%2Fa%20b%3Fx%3D1%26y%3D%C3%A4%23top"});
  EXPECT_TRUE(got.error.empty());
  EXPECT_FALSE(got.cancelled);
  EXPECT_TRUE(got.postId.empty());
}

TEST(AccessToken, SummaryNamesEverythingButTheTokenItself) {
  AccessToken token;
  token.tokenString = "EAAB-SECRET";
  token.expirationTime = "2026-05-14T12:00:00Z";
  token.permissions = {"public_profile", "email"};
  token.userId = "1017";
  token.lastRefresh = "2026-03-15T11:00:00Z";
  token.graphDomain = "facebook";
  const std::string summary = token.Summary();
  for (const char* part : {"2026-05-14T12:00:00Z", "public_profile, email", "1017", "2026-03-15T11:00:00Z", "facebook"})
    EXPECT_NE(summary.find(part), std::string::npos) << part;
  EXPECT_EQ(summary.find("SECRET"), std::string::npos);
}

}  // namespace
