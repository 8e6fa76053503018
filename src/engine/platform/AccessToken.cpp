// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/AccessToken.h"

// Joins the permissions with commas into one line that leaves out the token string; without
// `withUserId`, a set id becomes a placeholder and an empty one stays empty.
std::string AccessToken::Summary(bool withUserId) const {
  std::string perms;
  for (const auto& p : permissions) {
    if (!perms.empty()) perms += ", ";
    perms += p;
  }
  return "{ExpirationTime: " + expirationTime + ", Permissions: [" + perms +
         "], UserId: " + (withUserId ? userId : std::string(userId.empty() ? "" : "(kept out of the log)")) +
         ", LastRefresh: " + lastRefresh + ", GraphDomain: " + graphDomain + "}";
}
