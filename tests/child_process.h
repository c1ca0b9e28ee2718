// Running a piece of a test in a child process: under limits the test itself must not carry
// (a file size limit), or under a watchdog, so that a call that would block for ever fails
// the test instead of hanging it.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gptest {

// What became of a child.
struct ChildEnd {
  bool hung = false;  // still running at the limit, and killed
  int status = -1;    // its exit status when it exited
};

// Runs `body` in a forked child, which exits with what it returns. The child is killed when it
// has not ended within `limit`.
inline ChildEnd runInChild(const std::function<int()>& body,
                           std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  ChildEnd end;
  if (pid < 0) return end;
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() >= until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      end.hung = true;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
  return end;
}

}  // namespace gptest
