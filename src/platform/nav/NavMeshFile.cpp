#include "platform/nav/NavMeshFile.h"

#include <array>
#include <cstring>
#include <fstream>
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

// The file sits in the player's cache folder, never in an app package, so it is
// read with the standard library: SDL keeps the text of a failed open for each
// thread and never frees it for the worker thread that reads the mesh.
DataFiles::Contents ReadCacheFile(const std::filesystem::path& file) {
  using Status = DataFiles::Status;
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(file, error).type();
  if (type == std::filesystem::file_type::not_found) return {Status::kMissing, {}};
  if (type == std::filesystem::file_type::directory) return {Status::kFolder, {}};
  if (type != std::filesystem::file_type::regular) return {Status::kNotAFile, {}};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {Status::kUnreadable, {}};
  if (size > kMaxBytes) return {Status::kTooLarge, {}};
  DataFiles::Contents contents{Status::kRead, std::string(static_cast<std::size_t>(size), '\0')};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(contents.bytes.data(), static_cast<std::streamsize>(size))) return {Status::kUnreadable, {}};
  return contents;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshFile::Read(std::uint64_t key) const {
  const DataFiles::Contents contents = ReadCacheFile(path());
  if (contents.status == DataFiles::Status::kMissing) return nullptr;
  const auto damaged = [this](const std::string& what) {
    Debug::LogWarning("Navigation mesh file " + path().string() + " " + what + "; building the mesh again");
    return nullptr;
  };
  if (!contents.ok()) return damaged("could not be read: " + DataFiles::Describe(contents.status, kMaxBytes));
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
  // Written beside and moved into place, so a run stopped halfway leaves no half file.
  const std::filesystem::path partial = path().string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(Header));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Debug::LogWarning("Navigation mesh file " + partial.string() + " could not be written; the mesh is built again next run");
      out.close();
      std::filesystem::remove(partial, error);
      return;
    }
  }
  std::filesystem::rename(partial, path(), error);
  if (error) {
    Debug::LogWarning("Navigation mesh file " + path().string() + " could not be replaced: " + error.message());
    std::filesystem::remove(partial, error);
  }
}

}  // namespace platform
