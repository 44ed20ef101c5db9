#pragma once
// Runs a piece of a test in a child process of its own, for what only a
// process may change for itself: its user, its file size limit, its stderr.

#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

class ChildProcess {
 public:
  ChildProcess() = delete;

  // What `run` answers, run in a child process.
  static std::string Answer(const std::function<std::string()>& run);
  // What a child process running `run` writes to stderr.
  static std::string Stderr(const std::function<void()>& run);

  // For the child: files may grow to `bytes` and no further, as on a disk
  // that fills there (writes past it fail with EFBIG); false when refused.
  static bool LimitFileSize(std::uintmax_t bytes);
  // For the child: runs on as nobody when root (who may write anywhere); false when refused.
  static bool AsAPlayer();
};

}  // namespace testsupport
