#pragma once
// Another copy of the game, as far as the preference store can tell: a child
// process that takes a SQLite file's write lock and holds it until told to
// let go (or until it is destroyed).

#include <sys/types.h>

#include <filesystem>

namespace testsupport {

class LockingProcess {
 public:
  explicit LockingProcess(const std::filesystem::path& file);
  ~LockingProcess() { Release(); }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;

  bool holding() const { return holding_; }
  pid_t pid() const { return pid_; }
  void Release();

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

}  // namespace testsupport
