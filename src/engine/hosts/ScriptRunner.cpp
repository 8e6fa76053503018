// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/World.h"

namespace {

// The most frames one command may ask for: what an int holds (over a year at 60 Hz).
constexpr long long kMaxFrames = std::numeric_limits<int>::max();

// strtoll would itself accept a sign or a leading space, so those are refused first. "12x" fails
// because `end` stops at the 'x'.
bool ParseCount(const std::string& text, long long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0' && errno == 0 && out >= 0 && out <= kMaxFrames;
}

bool ParseSeconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The wait must fit kMaxFrames at 60 frames a second: 2147483647 / 60 is about 35791394.1, hence
  // the limit in the usage text of `wait`. Subtracting 1e-9 keeps a tiny rounding excess from
  // counting as one more frame.
  return *end == '\0' && std::isfinite(out) && out >= 0.0 && std::ceil(out * 60.0 - 1e-9) <= kMaxFrames;
}

}  // namespace

ScriptRunner::ScriptRunner(World& world) : world_(world) {
  AddCommand("frames", [](const std::vector<std::string>& args) {
    long long n = 0;
    if (args.size() != 2 || !ParseCount(args[1], n))
      return Result{false, "usage: frames N (N a whole number from 0 to 2147483647)"};
    return Result{true, "", static_cast<int>(n)};
  });
  AddCommand("wait", [](const std::vector<std::string>& args) {
    double s = 0.0;
    if (args.size() != 2 || !ParseSeconds(args[1], s))
      return Result{false, "usage: wait SECONDS (a number from 0 to 35791394)"};
    Result r;
    r.seconds = s;
    return r;
  });
  // Captures `this`, so the runner has to stay at its address while the command is in use.
  AddCommand("expect", [this](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].size() < 2 || args[1][0] != '#') return Result{false, "usage: expect #node-name"};
    const std::string name = args[1].substr(1);
    Node* node = world_.Root().Find(name);
    if (!node) return Result{false, "no node named \"" + name + "\""};
    if (!node->ActiveInHierarchy()) return Result{false, "node \"" + name + "\" exists but is not active"};
    return Result{};
  });
}

// A name that is already taken gets the new command, which lets a host replace a built-in one.
void ScriptRunner::AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read script " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  LoadText(text.str(), path);
  return true;
}

void ScriptRunner::LoadText(std::string_view text, std::string name) {
  name_ = std::move(name);
  lines_.clear();
  size_t start = 0;
  // With <= the text after the last line feed becomes a line too, even when empty: "a\n" gives "a"
  // and "". Tick skips blank lines, so this does no harm.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    // LoadFile reads in binary mode, so CRLF files still carry the carriage return here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  line_ = 0;
  pendingFrames_ = 0;
  failed_ = false;
  failure_.clear();
}

// Quotes count only at the start of a token: a"b is one token with the quote in it, and "" gives
// an empty token.
bool ScriptRunner::Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string token;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // Inside quotes a backslash makes the next character literal, whichever it is, so \n
        // yields a plain n.
        if (c == '\\' && i < line.size()) {
          token += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          token += c;
        }
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
    }
    out.push_back(std::move(token));
  }
  return true;
}

// The reverse of Tokenize: the result reads back as one token with the same text.
std::string ScriptRunner::Quote(std::string_view text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// Needs at least one token; Tick ensures that by skipping blank lines. An exception from a command
// becomes an ordinary script failure.
ScriptRunner::Result ScriptRunner::Run(const std::vector<std::string>& args) {
  auto it = commands_.find(args[0]);
  if (it == commands_.end()) return Result{false, "unknown command \"" + args[0] + "\""};
  try {
    return it->second(args);
  } catch (const std::exception& e) {
    return Result{false, e.what()};
  }
}

double ScriptRunner::SecondsToNextFrame() const {
  if (!waiting_ || pendingFrames_ > 0) return 0.0;
  return std::max(0.0, waitEnd_ - world_.Time());
}

// Works in a fixed order: a failure is final, then frames still owed, then an open wait, and only
// then further commands. Commands that ask for neither frames nor time run back to back within one
// call.
ScriptRunner::Status ScriptRunner::Tick() {
  if (failed_) return Status::Failed;
  if (pendingFrames_ > 0) {
    --pendingFrames_;
    if (eachFrame_) eachFrame_(++frameIndex_);
    return Status::Running;
  }
  eachFrame_ = nullptr;
  if (waiting_) {
    std::string why;
    // Asked before the time counts, so a condition that comes true just at the deadline still
    // succeeds. A plain wait has no condition and ends by time alone.
    const bool met = until_ && until_(why);
    // Float frame times add up to a hair less than the wait now and then.
    const bool timeUp = world_.Time() + 1e-6 >= waitEnd_;
    if (!met && !timeUp) return Status::Running;
    waiting_ = false;
    if (!met && until_) {
      until_ = nullptr;
      failed_ = true;
      failure_ = waitFailure_ + why;
      return Status::Failed;
    }
    until_ = nullptr;
  }
  std::vector<std::string> args;
  while (line_ < lines_.size()) {
    // Counting up on reading makes line_ the 1-based number of the current line, as the messages
    // need.
    const std::string& text = lines_[line_++];
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    std::string error;
    Result result;
    if (!Tokenize(text, args, error))
      result = Result{false, error};
    else
      result = Run(args);
    if (!result.ok) {
      failed_ = true;
      failure_ = name_ + ":" + std::to_string(line_) + ": " + text.substr(first) + ": " + result.error;
      return Status::Failed;
    }
    if (result.seconds > 0.0 || result.until) {
      std::string why;
      // A condition that already holds costs no frame.
      if (result.until && result.until(why)) continue;
      waiting_ = true;
      waitEnd_ = world_.Time() + result.seconds;
      until_ = std::move(result.until);
      waitFailure_ = name_ + ":" + std::to_string(line_) + ": " + text.substr(first) + ": ";
      return Status::Running;
    }
    if (result.frames > 0) {
      // This call already accounts for the first frame. "frames 3" leaves 2 pending: eachFrame
      // gets 0 here, then 1 and 2 in the next two calls, and the fourth call goes on with the
      // script.
      pendingFrames_ = result.frames - 1;
      frameIndex_ = 0;
      eachFrame_ = std::move(result.eachFrame);
      if (eachFrame_) eachFrame_(0);
      return Status::Running;
    }
  }
  return Status::Done;
}
