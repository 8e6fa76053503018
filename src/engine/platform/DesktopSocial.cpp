// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/DesktopSocial.h"

#include "engine/platform/Browser.h"
#include "engine/platform/Url.h"

// Answers at once: a callback, when given, runs before its method returns. Log-ins carry a fixed
// error, and sharing reports whether the browser opened the page.
void DesktopSocial::Init(InitCallback onInitComplete, HideCallback) {
  initialised_ = true;
  if (onInitComplete) onInitComplete();
}

void DesktopSocial::LogInWithReadPermissions(const std::vector<std::string>&, ResultCallback callback) {
  SocialResult result;
  result.error = kSignInUnavailable;
  // Points at a local, so the result is gone once this method returns.
  if (callback) callback(&result);
}

void DesktopSocial::LogInWithPublishPermissions(const std::vector<std::string>&, ResultCallback callback) {
  SocialResult result;
  result.error = kSignInUnavailable;
  if (callback) callback(&result);
}

void DesktopSocial::ShareLink(const std::string& contentUrl, const std::string&, const std::string&, const std::string&,
                              ShareCallback callback) {
  ShareResult result;
  // Encoding keeps a `&` in the link from ending the `u` parameter.
  if (!browser_.Open(kSharePage + Url::Encode(contentUrl))) result.error = kSharePageFailed;
  if (callback) callback(&result);
}
