// SPDX-License-Identifier: Apache-2.0
// Pebblory: follow your children's growth and milestones.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/DataCommands.h"
#include "engine/core/World.h"
#include "engine/hosts/AppDescription.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/FrameStats.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/hosts/SdlHost.h"
#include "engine/hosts/WindowLayout.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Prefs.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

const AppDescription kApp{"pebblory", "Pebblory", "Follow your children's growth and milestones.", {"en", "ro"}};

volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }

// A data folder of its own for the built-in demo, which adds and deletes children: the
// parent's own data is never touched. Removed when the run ends.
class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A fresh folder only this user can enter, under a name no one can guess ahead.
  const std::string& Make() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "pebblory-demo-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
    return path_;
  }

 private:
  std::string path_;
};

// Where the build installs the read-only data; the build defines both for this file.
#ifndef PEBBLORY_DATADIR_FROM_BIN
#define PEBBLORY_DATADIR_FROM_BIN "../share/pebblory"
#endif
#ifndef PEBBLORY_INSTALL_DATADIR
#define PEBBLORY_INSTALL_DATADIR "/usr/local/share/pebblory"
#endif

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// Loads the screen asked for with --screen after the first frame, so start-up has run.
void OpenRequestedScreen(World& world, const std::string& screen) {
  if (screen.empty()) return;
  world.Step(0.0f);
  world.LoadScreen(screen);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto flags = CommandLine::Parse(kApp, args, error);
  if (!flags) {
    std::cerr << kApp.name << ": " << error << "\n";
    return 2;
  }
  if (flags->help) {
    std::cout << CommandLine::Usage(kApp);
    return 0;
  }
  if (flags->version) {
    std::cout << kApp.name << " " << PEBBLORY_VERSION << "\n";
    return 0;
  }
  if (DataCommands::Wanted(*flags)) {
    HostServices data =
        HostServices::Build(kApp, *flags, argv[0], true, {PEBBLORY_DATADIR_FROM_BIN, PEBBLORY_INSTALL_DATADIR});
    // A restore replaces the file a running copy has open, which would lose what it stores next;
    // a backup reads through SQLite and may run beside it.
    FolderLock restoreLock;
    bool busy = false;
    if (!flags->restore.empty() && !restoreLock.Take(data.services.files->DataFolder(), busy) && busy) {
      std::cerr << "Pebblory is already running with this data folder; close it before restoring\n";
      return 3;
    }
    return DataCommands::Run(*flags, std::move(data.services));
  }

  bool headless = flags->headless || !flags->report.empty();
  bool demo = false;
  ScratchFolder demoData;  // outlives the world, whose database lives in it
  if (!headless && !HaveDisplay()) {
    headless = true;
    demo = flags->script.empty();
    std::cout << "No display found: running the " << (demo ? "built-in demo" : "script") << " headless"
              << (demo ? " on sample data into ./pebblory-shots/" : "") << ".\n";
    if (demo && flags->outDir.empty()) flags->outDir = "pebblory-shots";
    if (demo) flags->dataDir = demoData.Make();
  }

  std::error_code folderError;
  if (!flags->dataDir.empty() && std::filesystem::exists(flags->dataDir, folderError) &&
      !std::filesystem::is_directory(flags->dataDir, folderError)) {
    std::cerr << kApp.name << ": the data folder " << flags->dataDir << " is a file, not a folder\n";
    return 2;
  }

  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  auto stop = [] { return stopSignal != 0; };

  HostServices host =
      HostServices::Build(kApp, *flags, argv[0], headless, {PEBBLORY_DATADIR_FROM_BIN, PEBBLORY_INSTALL_DATADIR});
  Prefs* prefs = host.services.prefs.get();
  // One copy of the app per data folder: a second one would lose what the first stores.
  FolderLock folderLock;
  bool folderBusy = false;
  if (!folderLock.Take(host.services.files->DataFolder(), folderBusy) && folderBusy) {
    std::cerr << "Pebblory is already running with this data folder\n";
    if (headless) return 3;
  }
  World world(std::move(host.services));
  CairoRenderer renderer(world.Files(), world.Log());
  renderer.SetBackground(Theme::background);
  world.SetRenderer(&renderer);
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  RegisterAppScreens(world);
  if (flags->screen.size() && !world.HasScreen(flags->screen)) {
    std::cerr << kApp.name << ": there is no screen named '" << flags->screen << "'\n";
    return 2;
  }
  if (flags->windowWidth > 0)  // headless, the canvas a window of that size would show
    world.SetCanvasSize(
        WindowLayout(flags->windowWidth, flags->windowHeight, flags->windowWidth, flags->windowHeight).CanvasSize());
  if (folderBusy) {
    // The window says so and stays until closed; nothing of the folder is read or written.
    SdlHost window(world, renderer, kApp.title);
    if (!window.Open(error)) return 3;
    world.LoadScreen(kAlreadyRunningScreen);
    window.Run(nullptr, stop);
    return 3;
  }
  world.LoadScreen(ScreenNames::start);

  std::unique_ptr<ScriptRunner> script;
  if (!flags->script.empty() || demo) {
    script = std::make_unique<ScriptRunner>(world);
    if (demo) {
      const AssetRead text = world.Files().ReadAsset(kDemoScript);
      if (!text.ok) {
        std::cerr << "pebblory: the built-in demo cannot be read: " << text.error << "\n";
        return 1;
      }
      script->LoadText(text.bytes, "demo");
    } else if (!script->LoadFile(flags->script, error)) {
      std::cerr << kApp.name << ": " << error << "\n";
      return 2;
    }
  }

  FrameStats frameStats;
  if (!flags->frameStats.empty() && !frameStats.Open(flags->frameStats, error)) {
    std::cerr << "pebblory: " << error << "\n";
    return 2;
  }
  FrameStats* stats = flags->frameStats.empty() ? nullptr : &frameStats;

  int code = 0;
  if (headless) {
    renderer.SetPixelDensity(flags->scale);
    HeadlessHost runner(world, host.virtualClock, flags->outDir);
    runner.SetFrameStats(stats, &renderer);
    runner.SetShotWriter([&](const std::string& path, std::string& shotError) {
      if (world.IsDirty() || renderer.PixelWidth() == 0) renderer.Render(world);
      return renderer.WritePng(path, shotError);
    });
    if (script) runner.AddCommands(*script);
    OpenRequestedScreen(world, flags->screen);
    if (!flags->report.empty())
      code = DataCommands::RunReport(world, runner, *flags);
    else
      code = script ? runner.Run(*script, stop) : 0;
    for (const auto& shot : runner.Shots()) std::cout << std::filesystem::absolute(shot).string() << "\n";
  } else {
    SdlHost window(world, renderer, kApp.title);
    if (flags->windowWidth > 0) window.SetWindowSize(flags->windowWidth, flags->windowHeight);
    if (!window.Open(error)) {
      std::cerr << kApp.name << ": cannot open a window: " << error << "\n";
      return 1;
    }
    window.SetFrameStats(stats);
    if (script) window.AddCommands(*script, flags->outDir);
    OpenRequestedScreen(world, flags->screen);
    code = window.Run(script.get(), stop);
  }
  if (script && !script->Failure().empty())
    std::cerr << kApp.name << ": script failed at " << script->Failure() << "\n";
  prefs->Save();
  return code;
}
