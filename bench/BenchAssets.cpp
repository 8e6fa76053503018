// SPDX-License-Identifier: Apache-2.0
// Every benchmark reads the build's assets unless PEBBLORY_ASSETS names others: set before
// main, so a run of all of them in one process does not depend on which one runs first.
#include <cstdlib>

namespace {

struct BuildAssets {
  BuildAssets() { ::setenv("PEBBLORY_ASSETS", PEBBLORY_BENCH_ASSET_DIR, 0); }
};
const BuildAssets buildAssets;

}  // namespace
