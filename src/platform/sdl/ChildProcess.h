#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A helper program running beside ours (the desktop's file chooser), its
// standard output collected through a pipe. Nothing blocks: Poll takes what
// has arrived and notices the end, so the window's loop keeps turning while
// the child runs, however much it writes. A child still running when this is
// destroyed is killed and reaped.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0], looked up on PATH, with environment (NAME=value entries)
  // as its whole environment. False when it could not be started.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  // Reads the output that has arrived; once the child has ended, reaps it and
  // returns false.
  bool Poll();
  // The child's exit code once it has ended; -1 when a signal ended it.
  int ExitCode() const { return exitCode_; }
  const std::string& Output() const { return output_; }

 private:
  void ReadAvailable();
  void ClosePipe();

  pid_t pid_ = -1;
  int pipe_ = -1;  // the reading end, non-blocking
  bool running_ = false;
  int exitCode_ = -1;
  std::string output_;
};
