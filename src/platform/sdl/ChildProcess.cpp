/*
 * Runs a helper program with its standard output sent into a non-blocking pipe. Start spawns the
 * program and keeps the pipe's reading end. Poll drains what has arrived, then asks waitpid
 * without waiting whether the child has ended; once it has, Poll records the exit code and closes
 * the pipe. The destructor kills and reaps a child that is still running.
 */
#include "platform/sdl/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The null-terminated pointer array posix_spawn wants; the strings stay owned by texts.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The const_cast only fits posix_spawn's signature; texts must outlive the returned pointers.
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (running_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  ClosePipe();
}

bool ChildProcess::Start(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment) {
  if (running_ || argv.empty()) return false;
  int ends[2];
  // Close-on-exec, so neither end leaks into the child beyond its stdout copy.
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The dup2 copy on standard output does not carry close-on-exec, so it alone survives into the
  // child.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(environment);
  const int failed =
      posix_spawnp(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // Closing the parent's copy leaves the child as the pipe's only writer.
  close(ends[1]);
  pipe_ = ends[0];
  if (failed) {
    ClosePipe();
    return false;
  }
  fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  running_ = true;
  exitCode_ = -1;
  output_.clear();
  return true;
}

bool ChildProcess::Poll() {
  if (!running_) return false;
  // Draining before waitpid keeps a full pipe from holding up a child that writes a lot.
  ReadAvailable();
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, WNOHANG);
  if (ended == 0) return true;
  running_ = false;
  exitCode_ = ended == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // What it wrote just before it ended.
  ReadAvailable();
  ClosePipe();
  return false;
}

void ChildProcess::ReadAvailable() {
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(pipe_, buffer, sizeof buffer);
    if (count > 0) {
      output_.append(buffer, static_cast<size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // nothing more for now (EAGAIN), or the end
    }
  }
}

void ChildProcess::ClosePipe() {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
}
