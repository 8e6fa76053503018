// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/SdlBrowser.h"

#include <SDL.h>

#include "engine/platform/Log.h"

// Hands the address to SDL, logging the attempt first and SDL's error text if it fails.
bool SdlBrowser::Open(const std::string& url) {
  log_.Write("Opening " + url);
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log_.Write("Cannot open " + url + ": " + SDL_GetError());
  return false;
}
