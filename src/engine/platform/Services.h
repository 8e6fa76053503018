// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

#include "engine/platform/Audio.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Social.h"

// Everything the app reaches outside itself. The world owns one set.
struct Services {
  std::unique_ptr<Prefs> prefs;
  std::unique_ptr<Log> log;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Files> files;
  std::unique_ptr<Device> device;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Numbers> numbers;
  std::unique_ptr<Social> social;

  // Test doubles: MemoryPrefs, RecordingLog, a FixedClock at 2026-03-15 12:00,
  // DiskFiles on `dataFolder` (a fresh temporary folder when empty) with the built
  // assets ($PEBBLORY_ASSETS, else "assets" beside the program), FixedDevice("en"), RecordingAudio, RecordingBrowser,
  // en_US numbers, TestSocial.
  static Services ForTests(const std::string& dataFolder = "");
};
