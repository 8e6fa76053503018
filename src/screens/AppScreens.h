#pragma once

#include <string>

class World;

// Registers every screen of the app by name.
void RegisterAppScreens(World& world);
// The script run headless when there is no display: it walks the main screens and takes
// a screenshot of each.
std::string DemoScript();
