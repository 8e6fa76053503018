// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

// A signed-in user's access token as the social SDK hands it out.
struct AccessToken {
  std::string tokenString;     // the secret itself; never logged
  std::string expirationTime;  // ISO 8601, UTC
  std::vector<std::string> permissions;
  std::string userId;
  std::string lastRefresh;  // ISO 8601, UTC
  std::string graphDomain;

  // A one-line summary for the debug log: expiry, permissions, user id, last refresh and
  // graph domain. It never contains the token string.
  // For the log, the user id only when asked for: logs name no one.
  std::string Summary(bool withUserId = true) const;
};
