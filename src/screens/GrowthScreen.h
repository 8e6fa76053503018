#pragma once

class Node;
class World;
class GrowthStandard;

// The current child's growth: height and weight with their units and WHO percentiles, an
// entry for each, and one chart at a time (height or weight) against the WHO bands.
void BuildGrowthScreen(Node& root);
inline constexpr const char* kGrowthScreen = "Growth";

// The WHO reference of the app's asset folder, read once per run (not loaded when absent).
const GrowthStandard& GrowthReference(World& world);
