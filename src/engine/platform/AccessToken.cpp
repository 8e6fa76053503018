#include "engine/platform/AccessToken.h"

std::string AccessToken::Summary() const {
  std::string perms;
  for (const auto& p : permissions) {
    if (!perms.empty()) perms += ", ";
    perms += p;
  }
  return "{ExpirationTime: " + expirationTime + ", Permissions: [" + perms + "], UserId: " + userId +
         ", LastRefresh: " + lastRefresh + ", GraphDomain: " + graphDomain + "}";
}
