/*
 * Forks the test process, runs a function in the child and returns what came back through a pipe.
 * LimitFileSize and AsAPlayer change the calling process for good, so they belong inside the
 * function given to Answer or Stderr.
 */
#include "support/ChildProcess.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {
namespace {

// Forks; the child runs `run` with `out` open for writing and exits; the parent reads it all.
std::string ReadFromChild(const std::function<void(int out)>& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    run(pipeEnds[1]);
    // Leaves without running the exit handlers and stream flushes inherited from the parent.
    _exit(0);
  }
  // While the parent holds a write end, read never reports the end and the loop would hang.
  close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  // Waits after reading: a child blocked on a full pipe would never exit.
  waitpid(pid, nullptr, 0);
  return text;
}

}  // namespace

std::string ChildProcess::Answer(const std::function<std::string()>& run) {
  return ReadFromChild([&run](int out) {
    const std::string text = run();
    (void)!write(out, text.data(), text.size());
  });
}

std::string ChildProcess::Stderr(const std::function<void()>& run) {
  return ReadFromChild([&run](int out) {
    dup2(out, STDERR_FILENO);
    run();
  });
}

bool ChildProcess::LimitFileSize(std::uintmax_t bytes) {
  // By default this signal kills the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool ChildProcess::AsAPlayer() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) return true;
  // The user goes last, since without root the groups can no longer be changed.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace testsupport
