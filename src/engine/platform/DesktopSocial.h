// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/Social.h"

class Browser;

// The social layer on a desktop, where there is no SDK to sign in with. Initialising
// completes at once; every log-in reports that signing in is not available; sharing opens
// the network's web share page for the link in the browser, initialised or not, since the
// page signs the user in itself.
class DesktopSocial : public Social {
 public:
  static constexpr const char* kSignInUnavailable = "Signing in is not available on this device";
  static constexpr const char* kSharePageFailed = "The share page could not be opened";
  static constexpr const char* kSharePage = "https://www.facebook.com/sharer/sharer.php?u=";

  explicit DesktopSocial(Browser& browser) : browser_(browser) {}

  void Init(InitCallback onInitComplete, HideCallback onHideApp) override;
  bool IsInitialized() const override { return initialised_; }
  bool IsLoggedIn() const override { return false; }
  std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override;
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override;
  void LogOut() override {}
  bool CanSignIn() const override { return false; }
  bool SharesInBrowser() const override { return true; }
  // The title, description and picture are the page's to fetch from the link itself.
  void ShareLink(const std::string& contentUrl, const std::string& contentTitle, const std::string& contentDescription,
                 const std::string& photoUrl, ShareCallback callback) override;

 private:
  Browser& browser_;
  bool initialised_ = false;
};
