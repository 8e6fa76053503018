// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "engine/platform/AccessToken.h"

// What the social SDK reports back from a log-in or any other request.
struct SocialResult {
  std::string error;  // empty when there was no error
  bool cancelled = false;
  std::string rawResponse;  // the server's answer as it came, usually JSON
};

// The result of sharing a link.
struct ShareResult : SocialResult {
  std::string postId;  // may be empty even on success
};

// The result of refreshing the access token.
struct TokenRefreshResult : SocialResult {
  std::optional<AccessToken> accessToken;
};
