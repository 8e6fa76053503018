// SPDX-License-Identifier: Apache-2.0
#pragma once

struct CommandLine;
struct Services;
class HeadlessHost;
class World;

// The command-line forms that work on the stored data without a window: --backup FILE,
// --restore FILE and --report CHILD_ID. Each prints what it wrote, or one line on stderr.
namespace DataCommands {

// Whether the flags ask for a backup or a restore (which need no world).
bool Wanted(const CommandLine& flags);
// Each returns 0 when done, 1 when it failed, 2 for a bad child id.
// `services` are those of a headless run on the flags' data folder.
int Run(const CommandLine& flags, Services services);
// --report CHILD_ID: runs the app headless on `world` (its start screen loaded) until that
// child's overview is open, then writes the report there to --out (else the documents folder).
int RunReport(World& world, HeadlessHost& host, const CommandLine& flags);

}  // namespace DataCommands
