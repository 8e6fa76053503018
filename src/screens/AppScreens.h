#pragma once

#include <string>

class World;

// Registers every screen of the app by name.
void RegisterAppScreens(World& world);
// What the window shows instead of the app when another copy holds the data folder.
inline constexpr const char* kAlreadyRunningScreen = "AlreadyRunning";
// The screen the app opens on.
inline constexpr const char* kStartScreen = "Start";
// The script run headless when there is no display: it walks the main screens and takes
// a screenshot of each.
std::string DemoScript();
