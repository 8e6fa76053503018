// SPDX-License-Identifier: Apache-2.0
#pragma once

class World;

// Registers every screen of the app by name (see ScreenNames).
void RegisterAppScreens(World& world);
// What the window shows instead of the app when another copy holds the data folder.
inline constexpr const char* kAlreadyRunningScreen = "AlreadyRunning";
// The script run headless when there is no display, inside the asset folder: it walks the
// main screens and takes a screenshot of each.
inline constexpr const char* kDemoScript = "scripts/demo.pbs";
