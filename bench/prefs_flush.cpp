// Cost of making progress durable: the SQLite store's Save() after five changed
// keys, against writing the same values as a 4 KB file the classic safe way
// (write, fsync, rename, fsync of the folder). Files go under $HUNT_BENCH_DIR,
// or the current folder, so they land on a real disk rather than in memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one benchmark run, removed afterwards.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name) {
    const char* chosen = std::getenv("HUNT_BENCH_DIR");
    const fs::path base = chosen && *chosen ? fs::path(chosen) : fs::current_path();
    path_ = base / ("prefs-flush-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The five values of one round: what a level win typically writes.
struct Round {
  int cash;
  int level;
  int stars;
  const char* levelStatus;
  const char* gunStatus;
};

Round MakeRound(int n) {
  return {10000 + n, n % 20, n % 4, n % 2 ? "Unlocked" : "Locked", n % 2 ? "Unlocked" : ""};
}

void SqliteSaveOfFiveKeys(benchmark::State& state) {
  BenchFolder folder("sqlite");
  auto store = platform::SqlitePreferenceStore::Open(folder.path() / "prefs.sqlite3");
  if (!dynamic_cast<platform::SqlitePreferenceStore*>(store.get())) {
    state.SkipWithError("the SQLite store could not be opened");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    const Round round = MakeRound(++n);
    store->SetInt("PlayerTotalCash", round.cash);
    store->SetInt("CurrentLevel", round.level);
    store->SetInt("Level3Stars", round.stars);
    store->SetString("CurrentLevel4Status", round.levelStatus);
    store->SetString("SetGun2Status", round.gunStatus);
    if (!store->Save()) {
      state.SkipWithError("Save failed");
      break;
    }
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

void FileWriteFsyncRename(benchmark::State& state) {
  BenchFolder folder("file");
  const std::string target = (folder.path() / "prefs.txt").string();
  const std::string scratch = target + ".tmp";
  const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folderFd < 0) {
    state.SkipWithError("the bench folder could not be opened");
    return;
  }
  std::string page;
  int n = 0;
  for (auto _ : state) {
    const Round round = MakeRound(++n);
    page = "PlayerTotalCash=" + std::to_string(round.cash) + "\nCurrentLevel=" +
           std::to_string(round.level) + "\nLevel3Stars=" + std::to_string(round.stars) +
           "\nCurrentLevel4Status=" + round.levelStatus + "\nSetGun2Status=" + round.gunStatus + "\n";
    page.resize(4096, ' ');
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && WriteAll(fd, page) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || std::rename(scratch.c_str(), target.c_str()) != 0 || ::fsync(folderFd) != 0) {
      state.SkipWithError("writing the file failed");
      break;
    }
  }
  ::close(folderFd);
}

BENCHMARK(SqliteSaveOfFiveKeys)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FileWriteFsyncRename)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
