// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/HostServices.h"

#include "engine/hosts/SdlAudio.h"
#include "engine/hosts/SdlBrowser.h"
#include "engine/platform/DesktopSocial.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/StreamLog.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/TickingClock.h"

namespace {
// Without a browser the address is only written to the log.
class LoggingBrowser : public Browser {
 public:
  // Keeps a reference, so the log must outlive the browser.
  explicit LoggingBrowser(Log& log) : log_(log) {}
  bool Open(const std::string& url) override {
    log_.Write("Opening " + url);
    return true;
  }

 private:
  Log& log_;
};
}  // namespace

// The order follows the dependencies: the files give the data folder, the log is written there,
// and preferences, sound and browser take the log. Moving a step up would dereference a pointer
// that is not set yet.
HostServices HostServices::Build(const AppDescription& app, const CommandLine& flags, const std::string& executablePath,
                                 bool headless, const InstallLayout& layout) {
  HostServices h;
  Services& s = h.services;
  auto files = std::make_unique<DiskFiles>(app.name, app.AssetsVariable(), flags.dataDir, executablePath, layout);
  // Read while `files` is still a local; it is moved into the services further down and is null
  // from then on.
  const std::string data = files->DataFolder();
  // The command-line forms print only their outcome; their log goes to the file alone.
  const bool command = !flags.report.empty() || !flags.backup.empty() || !flags.restore.empty();
  s.log = std::make_unique<StreamLog>(Files::Join(data, app.name + ".log"), !command);
  if (files->AssetFolder().empty())
    s.log->Write("The asset folder was not found; set " + app.AssetsVariable());
  else
    s.log->Write("Assets from " + files->AssetFolder());
  s.files = std::move(files);
  h.prefsPath = Files::Join(data, "prefs.json");
  s.prefs = std::make_unique<FilePrefs>(h.prefsPath, *s.log);

  std::optional<LocalDateTime> today;
  if (!flags.today.empty()) {
    today = LocalDateTime::ParseIsoDate(flags.today);
    // A bare date gets noon as its hour. Should the text not parse, `today` stays empty and the
    // system clock is used.
    if (today) today->hour = 12;
  }
  if (headless) {
    auto clock = std::make_unique<FixedClock>(today ? *today : SystemClock().Now());
    // The plain pointer is taken before the move, because `clock` is null afterwards. It stays
    // null in window runs.
    h.virtualClock = clock.get();
    s.clock = std::move(clock);
  } else if (today) {
    s.clock = std::make_unique<TickingClock>(*today);
  } else {
    s.clock = std::make_unique<SystemClock>();
  }

  // --lang does not touch the number format: "--lang ro --locale en_US" combines Romanian texts
  // with US numbers.
  if (!flags.lang.empty())
    s.device = std::make_unique<FixedDevice>(flags.lang, false, true);
  else
    s.device = std::make_unique<SystemDevice>();
  s.numbers = std::make_unique<Numbers>(flags.locale.empty() ? SystemDevice::EnvironmentNumberLocale()
                                                             : SystemDevice::LocaleNameOf(flags.locale));
  if (headless) {
    s.audio = std::make_unique<NullAudio>();
    s.browser = std::make_unique<LoggingBrowser>(*s.log);
  } else {
    s.audio = std::make_unique<SdlAudio>(*s.files, *s.log);
    s.browser = std::make_unique<SdlBrowser>(*s.log);
  }
  // Built last because it takes whichever browser was chosen above.
  s.social = std::make_unique<DesktopSocial>(*s.browser);
  return h;
}
