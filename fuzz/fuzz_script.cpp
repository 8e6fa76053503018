// SPDX-License-Identifier: Apache-2.0
// Any line as a script line and any bytes as a command line: tokenizing never fails
// unsafely, quoting the tokens and tokenizing again gives them back, and the flag parser
// answers with flags or one line of error.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/hosts/AppDescription.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> tokens;
  std::string error;
  if (ScriptRunner::Tokenize(text, tokens, error)) {
    std::string line;
    for (const std::string& t : tokens) line += ScriptRunner::Quote(t) + " ";
    std::vector<std::string> again;
    if (!ScriptRunner::Tokenize(line, again, error) || again != tokens) std::abort();
  }
  // The same bytes as arguments, split at NUL.
  std::vector<std::string> args;
  std::string arg;
  for (char c : text) {
    if (c == '\0') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  args.push_back(arg);
  static const AppDescription app{"pebblory", "Pebblory", "", {"en", "ro"}};
  error.clear();
  const auto flags = CommandLine::Parse(app, args, error);
  if (!flags && (error.empty() || error.find('\n') != std::string::npos)) std::abort();
  return 0;
}
