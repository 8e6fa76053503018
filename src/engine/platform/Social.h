// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AccessToken.h"
#include "engine/platform/SocialResult.h"

// The social network SDK: sign-in and link sharing. Callbacks run on the UI thread and may
// receive no result (nullptr) when the SDK has nothing to report.
class Social {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;
  using ResultCallback = std::function<void(const SocialResult*)>;
  using ShareCallback = std::function<void(const ShareResult*)>;

  virtual ~Social() = default;

  // Prepares the SDK without a stored authorisation response. `onInitComplete` is called
  // once it is ready; `onHideApp` whenever the SDK covers (false) or uncovers (true) the app.
  virtual void Init(InitCallback onInitComplete, HideCallback onHideApp) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) = 0;
  virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, ResultCallback callback) = 0;
  virtual void LogOut() = 0;
  // False where no log-in is possible at all on this device.
  virtual bool CanSignIn() const { return true; }
  // True where a share opens the network's web share page in the browser, which asks for
  // nothing of this app (no initialised SDK, no log-in); its success means the page opened.
  virtual bool SharesInBrowser() const { return false; }
  // Shares `contentUrl` with a title, a description and a picture. An SDK that is not
  // initialised refuses: the callback gets an error and nothing is shared, unless
  // SharesInBrowser().
  virtual void ShareLink(const std::string& contentUrl, const std::string& contentTitle,
                         const std::string& contentDescription, const std::string& photoUrl,
                         ShareCallback callback) = 0;
};
