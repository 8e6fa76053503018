// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Weak.h"
#include "engine/platform/SocialResult.h"
#include "i18n/TextKey.h"

// Signs in to the social network and shares a link to the app, through the world's Social
// service. A run-long service: the login button calls LoginFacebook(), the share button
// FacebookShare(). Every outcome is written to the debug log, and each one the parent caused
// (signed in or out, signing in not possible here, shared, not shared and why) is also
// told on the toast, in the app's language.
class FacebookPost : public PersistentSingleton<FacebookPost> {
 public:
  Weak<Node> goSettingsPanel;  // switched on at the first frame
  std::string shareLinkAndroid = "https://pebblory.org";
  std::string imageLink = "https://pebblory.org/share.png";
  std::string shareTitle = "Pebblory";
  std::string shareDescription = "Monitor the development of your child with this application";
  bool bWeStarted = false;

  // The first tap of a run initialises the SDK and signs in; later taps only sign out.
  void LoginFacebook();
  // Shares the configured link. Throws std::invalid_argument, before the SDK is asked, when
  // the link or the picture is not an absolute address.
  void FacebookShare();
  // Shares any link; spaces in `image` become "_". Throws like FacebookShare.
  void Share(std::string link, std::string title, std::string description, std::string image);

  // Callbacks given to the SDK.
  void OnFBInitFirstLoginComplete();
  void OnHideApp(bool isGameShown);
  void FBLoginCallback(const SocialResult* result);
  void HandleResult(const SocialResult* result);
  // HandleResult for the share button's answer.
  void ShareButtonResult(const ShareResult* result);
  void ShareCallback(const ShareResult* result);
  void RefreshCallback(const TokenRefreshResult* result);

 protected:
  void OnFrame() override;

 private:
  // A callback that reaches `handler` only while this service exists, and runs it the way
  // the world runs a hook (an escaping error is logged, never thrown into the SDK).
  template <class R>
  std::function<void(const R*)> Callback(void (FacebookPost::*handler)(const R*), const char* what);
  void Write(const std::string& line);
  // The toast's text: the key's text, then ": " and `detail` when there is one.
  void Tell(TextKey key, const std::string& detail = {});
  void TellLogin(const SocialResult* result);
  void TellShare(const ShareResult* result);
};
