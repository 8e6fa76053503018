// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class World;

// Runs an automation script, one command per line, against a world that a host steps.
// Blank lines and lines starting with '#' are skipped. Arguments are separated by blanks;
// "double quotes" keep blanks and \" or \\ inside them.
//   frames N          step N frames
//   wait SECONDS      let that much of the world's time pass (the host may sleep meanwhile)
//   expect #name      a node of that name exists and is active in the hierarchy
// Hosts add the automation commands (AutomationCommands), whose `expect` also takes a label text.
class ScriptRunner {
 public:
  struct Result {
    Result() = default;
    Result(bool success, std::string why = {}, int frameCount = 0)
        : ok(success), error(std::move(why)), frames(frameCount) {}
    bool ok = true;
    std::string error;  // why the command failed
    int frames = 0;     // frames to step before the next command
    // World seconds to let pass before the next command, without asking for frames: an idle
    // host sleeps until the world itself needs one. With `until`, the longest wait.
    double seconds = 0.0;
    // Ends the wait as soon as it returns true; when the time is up it fails with its `why`.
    std::function<bool(std::string& why)> until;
    // Called before each of those frames with its index (0 .. frames-1), for commands whose
    // input is spread over time.
    std::function<void(int frame)> eachFrame;
  };
  using Command = std::function<Result(const std::vector<std::string>& args)>;
  enum class Status { Running, Done, Failed };

  explicit ScriptRunner(World& world);

  void AddCommand(std::string name, Command command);
  // Loads a script from a file; false (with a message) when it cannot be read.
  bool LoadFile(const std::string& path, std::string& error);
  void LoadText(std::string_view text, std::string name);

  // Called by the host once before each frame: runs commands until one asks for frames.
  // While it returns Running the host steps one frame and calls it again.
  Status Tick();
  const std::string& Failure() const { return failure_; }
  // World seconds until the script needs the next frame: 0 while it steps frames or runs
  // commands, the rest of a wait otherwise.
  double SecondsToNextFrame() const;
  size_t CurrentLine() const { return line_; }

  static bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error);
  static std::string Quote(std::string_view text);

 private:
  Result Run(const std::vector<std::string>& args);

  World& world_;
  std::map<std::string, Command> commands_;
  std::string name_;
  std::vector<std::string> lines_;
  size_t line_ = 0;  // number of lines consumed
  int pendingFrames_ = 0;
  int frameIndex_ = 0;
  std::function<void(int)> eachFrame_;
  bool waiting_ = false;
  double waitEnd_ = 0.0;
  std::function<bool(std::string&)> until_;
  std::string waitFailure_;  // "file:line: command: " of the wait
  std::string failure_;
  bool failed_ = false;
};
