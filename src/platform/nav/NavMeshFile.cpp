#include "platform/nav/NavMeshFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/files/DataFiles.h"
#include "platform/nav/NavMesh.h"

namespace platform {
namespace {

// Bump kFormat when the mesh's build changes (its steps or constants): a mesh
// kept by an older game would no longer match what this one builds.
constexpr std::array<char, 4> kMagic{'H', 'N', 'A', 'V'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kMaxBytes = 64U << 20U;

// What comes before the mesh, in this machine's byte order (the file never leaves it).
struct Header {
  std::array<char, 4> magic = kMagic;
  std::uint32_t format = kFormat;
  std::uint64_t key = 0;
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
};

std::uint64_t Checksum(const unsigned char* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ULL;
  return hash;
}

// Closes a file descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string Reason() { return std::error_code(errno, std::generic_category()).message(); }

// The file sits in the player's cache folder, never in an app package, so it is
// read with the system's calls: SDL keeps the text of a failed open for each
// thread and never frees it for the worker thread that reads the mesh. It is
// opened once and measured through what was opened, since another copy of the
// game may move a new file into its place at any moment; opening does not wait
// for a pipe's writer.
// `reason` gets the system's words when the file cannot be read.
DataFiles::Contents ReadCacheFile(const std::filesystem::path& file, std::string& reason) {
  using Status = DataFiles::Status;
  const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (in.fd < 0 && errno == ENOENT) return {Status::kMissing, {}};
  struct stat about {};
  if (in.fd < 0 || ::fstat(in.fd, &about) != 0) {
    reason = Reason();
    return {Status::kUnreadable, {}};
  }
  if (S_ISDIR(about.st_mode)) return {Status::kFolder, {}};
  if (!S_ISREG(about.st_mode)) return {Status::kNotAFile, {}};
  if (static_cast<std::uintmax_t>(about.st_size) > kMaxBytes) return {Status::kTooLarge, {}};
  DataFiles::Contents contents{Status::kRead, std::string(static_cast<std::size_t>(about.st_size), '\0')};
  std::size_t done = 0;
  while (done < contents.bytes.size()) {
    const ssize_t got = ::read(in.fd, contents.bytes.data() + done, contents.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      reason = got < 0 ? Reason() : "it is shorter than its size";
      return {Status::kUnreadable, {}};
    }
    done += static_cast<std::size_t>(got);
  }
  return contents;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd, at, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// A file being written is locked for as long as it is written; one whose lock
// is free and that nobody has touched for a while was left by a copy of the
// game that died writing it. The age guards the moment between a partial
// file's making and its locking.
constexpr std::chrono::seconds kStaleAfter{10};

// "navmesh.bin." and the six letters or digits mkstemp puts in place of XXXXXX.
bool IsPartialName(const std::string& name, const std::string& kept) {
  constexpr std::size_t kRandom = 6;
  const std::string prefix = kept + ".";
  if (name.size() != prefix.size() + kRandom || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Only a plain file of ours, opened without following a link, free of any
// writer's lock and old enough.
bool IsStalePartial(const std::filesystem::path& file) {
  const Descriptor in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return false;
  struct stat about {};
  if (::fstat(in.fd, &about) != 0 || !S_ISREG(about.st_mode)) return false;
  const auto touched = std::chrono::system_clock::from_time_t(about.st_mtime);
  if (std::chrono::system_clock::now() - touched < kStaleAfter) return false;
  return ::flock(in.fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

void NavMeshFile::ClearStalePartials() const {
  const std::string kept = path().filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsPartialName(name, kept) || entry->symlink_status(error).type() != std::filesystem::file_type::regular) continue;
    if (IsStalePartial(entry->path())) ::unlink(entry->path().c_str());
  }
}

void NavMeshFile::Tell(const std::string& what) const {
  if (told_.exchange(true)) return;
  Debug::LogWarning("Navigation mesh file " + path().string() + " " + what);
}

std::unique_ptr<NavMesh> NavMeshFile::Read(std::uint64_t key) const {
  std::string reason;
  const DataFiles::Contents contents = ReadCacheFile(path(), reason);
  if (contents.status == DataFiles::Status::kMissing) return nullptr;
  const auto damaged = [this](const std::string& what) {
    Tell(what + "; building the mesh again");
    return nullptr;
  };
  if (contents.status == DataFiles::Status::kUnreadable) return damaged("could not be read: " + reason);
  if (contents.status == DataFiles::Status::kTooLarge) return damaged("is larger than " + std::to_string(kMaxBytes) + " bytes");
  if (!contents.ok()) return damaged(DataFiles::Describe(contents.status, kMaxBytes));
  Header header;
  if (contents.bytes.size() < sizeof(Header)) return damaged("is too short for its header");
  std::memcpy(&header, contents.bytes.data(), sizeof(Header));
  if (header.magic != kMagic) return damaged("is not a navigation mesh file");
  // Another version of the game, or another map: not damage, just not this mesh.
  if (header.format != kFormat || header.key != key) return nullptr;
  if (header.size != contents.bytes.size() - sizeof(Header)) return damaged("is cut short or has bytes after its mesh");
  const auto* mesh = reinterpret_cast<const unsigned char*>(contents.bytes.data()) + sizeof(Header);
  if (header.checksum != Checksum(mesh, header.size)) return damaged("does not match its checksum");
  std::unique_ptr<NavMesh> read = NavMesh::FromBytes({mesh, mesh + header.size});
  if (!read) return damaged("holds a mesh the navigation library refuses");
  return read;
}

void NavMeshFile::Write(std::uint64_t key, const NavMesh& mesh) const {
  const std::vector<unsigned char> bytes = mesh.ToBytes();
  Header header;
  header.key = key;
  header.size = bytes.size();
  header.checksum = Checksum(bytes.data(), bytes.size());
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    Tell("could not be written: its folder could not be made (" + error.message() + ")");
    return;
  }
  ClearStalePartials();
  // Written whole under a name of its own, made afresh (never an existing file
  // or link), and moved into place: another copy of the game reading or
  // writing at the same time finds the old file or the new, never half of one.
  std::string partial = path().string() + ".XXXXXX";
  const int fd = ::mkstemp(partial.data());
  if (fd < 0) {
    Tell("could not be written: " + Reason());
    return;
  }
  // Locked while it is written, so another copy clearing stale files leaves it be.
  ::flock(fd, LOCK_EX);
  bool written = WriteAll(fd, &header, sizeof(Header)) && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  std::string reason = written ? std::string() : Reason();
  // A full disk may only show when the file is closed.
  if (::close(fd) != 0 && written) {
    written = false;
    reason = Reason();
  }
  if (!written) {
    Tell("could not be written: " + reason);
    ::unlink(partial.c_str());
    return;
  }
  if (::rename(partial.c_str(), path().c_str()) != 0) {
    Tell("could not be replaced: " + Reason());
    ::unlink(partial.c_str());
  }
}

}  // namespace platform
