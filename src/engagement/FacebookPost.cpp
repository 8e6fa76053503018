// SPDX-License-Identifier: Apache-2.0
#include "engagement/FacebookPost.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Social.h"
#include "engine/platform/Url.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "ui/Toast.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void RequireAbsolute(const std::string& address, const char* what) {
  if (!Url::IsAbsolute(address))
    throw std::invalid_argument(std::string(what) + " is not an absolute address: " + address);
}
}  // namespace

template <class R>
std::function<void(const R*)> FacebookPost::Callback(void (FacebookPost::*handler)(const R*), const char* what) {
  // The SDK may answer after this service is gone, so the callback holds a weak reference instead
  // of `this`.
  Weak<FacebookPost> self(this);
  return [self, handler, what](const R* result) {
    FacebookPost* post = self.Get();
    if (!post) return;
    // The inner lambda captures `result` and `handler` by reference, so it relies on Invoke
    // running it before it returns.
    post->GetWorld().Invoke(post, what, [&] { (post->*handler)(result); });
  };
}

void FacebookPost::Write(const std::string& line) { GetWorld().Log().Write(line); }

void FacebookPost::Tell(TextKey key, const std::string& detail) {
  std::string text = LanguageManager::TextOf(key);
  if (!detail.empty()) text += ": " + detail;
  Toast::Post(text);
}

void FacebookPost::TellLogin(const SocialResult* result) {
  Social& social = GetWorld().Social();
  // The service's own state comes before the answer: a parent who is logged in hears "signed in"
  // even when `result` is null or carries an error.
  if (social.IsLoggedIn())
    Tell(TextKeys::toastSignedIn);
  else if (!social.CanSignIn())
    Tell(TextKeys::toastSignInUnavailable);
  else if (!result || result->cancelled || result->error.empty())
    Tell(TextKeys::toastSignInCancelled);
  else
    Tell(TextKeys::toastSignInFailed, result->error);
}

void FacebookPost::TellShare(const ShareResult* result) {
  Social& social = GetWorld().Social();
  if (!result) {
    Tell(TextKeys::toastShareFailed);
  } else if (result->cancelled) {
    // Tested before the error, so a cancelled share that also carries an error text is told as
    // cancelled.
    Tell(TextKeys::toastShareCancelled);
  } else if (!result->error.empty()) {
    // Outside the browser, an error while the SDK is not initialised is put down to the missing
    // log-in; the SDK's own error text is told only once it is initialised.
    if (!social.SharesInBrowser() && !social.IsInitialized())
      Tell(TextKeys::toastShareLogInFirst);
    else if (social.SharesInBrowser())
      Tell(TextKeys::toastSharePageFailed);
    else
      Tell(TextKeys::toastShareFailed, result->error);
  } else {
    // When sharing goes through the browser, an answer without an error is told as an opened page,
    // not as a finished share.
    Tell(social.SharesInBrowser() ? TextKeys::toastSharePageOpen : TextKeys::toastShared);
  }
}

void FacebookPost::OnFrame() {
  // The flag is set before the panel is touched, so the panel is switched on at one frame only,
  // and a panel closed later stays closed.
  if (bWeStarted) return;
  bWeStarted = true;
  if (goSettingsPanel) goSettingsPanel->SetActive(true);
}

void FacebookPost::LoginFacebook() {
  Social& social = GetWorld().Social();
  if (social.IsInitialized()) {
    // Read before LogOut, which would otherwise have changed the answer the toast depends on.
    const bool wasLoggedIn = social.IsLoggedIn();
    social.LogOut();
    // "Signed out" is also told when nobody was logged in, provided signing in is possible here;
    // otherwise the tap is answered with "unavailable".
    Tell(wasLoggedIn || social.CanSignIn() ? TextKeys::toastSignedOut : TextKeys::toastSignInUnavailable);
    return;
  }
  Weak<FacebookPost> self(this);
  // Init reports back through callbacks, so the log-in itself starts in OnFBInitFirstLoginComplete
  // and not here. Both callbacks hold the service weakly and go through Invoke, as those made by
  // Callback do.
  social.Init(
      [self] {
        if (FacebookPost* post = self.Get())
          post->GetWorld().Invoke(post, "OnFBInitFirstLoginComplete", [post] { post->OnFBInitFirstLoginComplete(); });
      },
      [self](bool isGameShown) {
        if (FacebookPost* post = self.Get())
          post->GetWorld().Invoke(post, "OnHideApp", [post, isGameShown] { post->OnHideApp(isGameShown); });
      });
}

void FacebookPost::OnFBInitFirstLoginComplete() {
  Social& social = GetWorld().Social();
  Write(std::string("OnInitCompleteCalled IsLoggedIn='") + TrueFalse(social.IsLoggedIn()) + "' IsInitialized='" +
        TrueFalse(social.IsInitialized()) + "'");
  if (auto token = social.CurrentAccessToken()) Write("FB access token: " + token->Summary(false));
  Write("Starting FB LOGIN");
  // Both requests go out at once; neither waits for the other's answer.
  social.LogInWithReadPermissions({"public_profile", "email"},
                                  Callback(&FacebookPost::FBLoginCallback, "FBLoginCallback"));
  // This answer goes to HandleResult, which writes to the log and shows no toast.
  social.LogInWithPublishPermissions({"publish_actions"}, Callback(&FacebookPost::HandleResult, "HandleResult"));
}

void FacebookPost::OnHideApp(bool isGameShown) { Write(std::string("Is game shown: ") + TrueFalse(isGameShown)); }

void FacebookPost::FBLoginCallback(const SocialResult* result) {
  // A null result is logged as an empty error text.
  Write("LOGIN: callback 2 - " + (result ? result->error : std::string()));
  Write(GetWorld().Social().IsLoggedIn() ? "Facebook login successfull" : "User cancelled login");
  // Told of the read log-in only: one tap asks twice, the parent hears once.
  TellLogin(result);
}

// Logs an answer of either kind: ShareButtonResult passes its ShareResult here as well. Nothing is
// told to the parent, so callers that need a toast show it themselves.
void FacebookPost::HandleResult(const SocialResult* result) {
  if (!result) {
    Write("Null Response\n");
    return;
  }
  Write("FB result:" + result->error + " Cancelled: " + TrueFalse(result->cancelled));
  // Whatever the server sent, a reply that is not a JSON object is left alone.
  const auto json = nlohmann::json::parse(result->rawResponse, nullptr, false);
  // With exceptions switched off in parse, malformed text yields a discarded value, which is not
  // an object and so ends here along with arrays and plain values.
  if (!json.is_object()) return;
  const auto found = json.find("name");
  if (found == json.end()) return;
  // A name that is not a string is measured by its JSON text, so null counts as 4 bytes. The
  // replace handler keeps dump from throwing on invalid UTF-8.
  const std::string name = found->is_string() ? found->get<std::string>()
                                              : found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The account's name stays out of the log, like every name.
  Write(std::string("FB login: a name of ") + std::to_string(name.size()) + " bytes");
}

void FacebookPost::FacebookShare() {
  // The toast has to come before the checks below, because they throw and leave the method; the
  // parent would otherwise see nothing happen.
  if (!Url::IsAbsolute(shareLinkAndroid) || !Url::IsAbsolute(imageLink)) Tell(TextKeys::toastShareBadLink);
  RequireAbsolute(shareLinkAndroid, "The shared link");
  RequireAbsolute(imageLink, "The shared picture");
  GetWorld().Social().ShareLink(shareLinkAndroid, shareTitle, shareDescription, imageLink,
                                Callback(&FacebookPost::ShareButtonResult, "HandleResult"));
}

void FacebookPost::ShareButtonResult(const ShareResult* result) {
  // HandleResult and TellShare both accept a null result, so it is passed on unchecked.
  HandleResult(result);
  TellShare(result);
}

void FacebookPost::Share(std::string link, std::string title, std::string description, std::string image) {
  // Done before the address is logged, checked and sent, so all three see the same text: "my
  // pic.png" becomes "my_pic.png".
  std::replace(image.begin(), image.end(), ' ', '_');
  Write(image);
  // As in FacebookShare, the parent is told first, since the checks that follow throw.
  if (!Url::IsAbsolute(link) || !Url::IsAbsolute(image)) Tell(TextKeys::toastShareBadLink);
  RequireAbsolute(link, "The shared link");
  RequireAbsolute(image, "The shared picture");
  GetWorld().Social().ShareLink(link, title, description, image,
                                Callback(&FacebookPost::ShareCallback, "ShareCallback"));
}

void FacebookPost::ShareCallback(const ShareResult* result) {
  // Null, cancelled and failed answers share one log line, whose error text may be empty;
  // TellShare tells them apart for the parent.
  if (!result || result->cancelled || !result->error.empty()) {
    Write("ShareLink Error: " + (result ? result->error : std::string()));
  } else if (result->postId.empty()) {
    // A share can succeed without a post id, so an empty one is not treated as an error.
    Write("ShareLink success!");
  } else {
    Write("ShareLink PostId: " + result->postId);
  }
  TellShare(result);
}

void FacebookPost::RefreshCallback(const TokenRefreshResult* result) {
  Social& social = GetWorld().Social();
  if (!social.IsLoggedIn()) return;
  // Prefers the token that came with the answer and falls back to the current one when the result
  // is null or carries none.
  auto token = result && result->accessToken ? result->accessToken : social.CurrentAccessToken();
  if (token) Write(token->Summary(false));
}
