#pragma once

struct CommandLine;
struct Services;

// The command-line forms that work on the stored data without a window: --backup FILE,
// --restore FILE and --report CHILD_ID. Each prints what it wrote, or one line on stderr.
namespace DataCommands {

// Whether the flags ask for one of them.
bool Wanted(const CommandLine& flags);
// Runs it: 0 when done, 1 when it failed, 2 for a bad child id.
// `services` are those of a headless run on the flags' data folder.
int Run(const CommandLine& flags, Services services);

}  // namespace DataCommands
