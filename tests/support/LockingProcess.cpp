/*
 * Forks a child that takes the lock, reports over one pipe, then blocks on a second until the
 * parent sends a byte.
 */
#include "support/LockingProcess.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

LockingProcess::LockingProcess(const std::filesystem::path& file) {
  int locked[2];
  int release[2];
  if (pipe(locked) != 0 || pipe(release) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    sqlite3* db = nullptr;
    char byte = 0;
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write.
    const bool holding = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    byte = holding ? 'y' : 'n';
    (void)!write(locked[1], &byte, 1);
    (void)!read(release[0], &byte, 1);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Skips the exit handlers and stream buffers copied from the parent.
    _exit(0);
  }
  close(locked[1]);
  close(release[0]);
  release_ = release[1];
  char answer = 0;
  // Blocks until the child has answered, so the outcome is settled on return.
  holding_ = read(locked[0], &answer, 1) == 1 && answer == 'y';
  close(locked[0]);
}

void LockingProcess::Release() {
  if (pid_ <= 0) return;
  const char byte = 'x';
  (void)!write(release_, &byte, 1);
  close(release_);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Makes a later Release, such as the destructor's, do nothing.
  pid_ = -1;
}

}  // namespace testsupport
