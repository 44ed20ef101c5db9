/*
 * Loads a whole file into memory or gives a status saying why it could not, with no bytes on
 * failure. Read asks the filesystem what the path is, opens it through SDL, checks the size
 * against the caller's limit, then reads until that size is filled. Describe turns the status into
 * words.
 */
#include "platform/files/DataFiles.h"

#include <SDL.h>

#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct RwCloser {
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};

}  // namespace

DataFiles::Contents DataFiles::Read(const fs::path& file, std::size_t maxBytes) {
  std::error_code error;
  // A folder opens like a file on some systems and then reads as nothing.
  const fs::file_type type = fs::status(file, error).type();
  if (type == fs::file_type::directory) return {Status::kFolder, {}};
  // A pipe would hold the game until something writes to it, a device may never end.
  if (type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::none) {
    return {Status::kNotAFile, {}};
  }
  // A path not found on disk still gets here, because an asset packed into a phone's app is known
  // only to SDL.
  std::unique_ptr<SDL_RWops, RwCloser> in(SDL_RWFromFile(file.string().c_str(), "rb"));
  if (!in) return {fs::exists(file, error) ? Status::kUnreadable : Status::kMissing, {}};
  const Sint64 size = SDL_RWsize(in.get());
  if (size < 0) return {Status::kUnreadable, {}};
  // Checked before the string is allocated, so an oversized file costs no memory; a size equal to
  // the limit passes.
  if (static_cast<std::uint64_t>(size) > maxBytes) return {Status::kTooLarge, {}};
  Contents contents{Status::kRead, std::string(static_cast<std::size_t>(size), '\0')};
  std::size_t done = 0;
  while (done < contents.bytes.size()) {
    const std::size_t got = SDL_RWread(in.get(), contents.bytes.data() + done, 1, contents.bytes.size() - done);
    // SDL may return fewer bytes than asked, so only zero ends the loop early, and the partial
    // content is dropped.
    if (got == 0) return {Status::kUnreadable, {}};
    done += got;
  }
  return contents;
}

std::string DataFiles::Describe(Status status, std::size_t maxBytes) {
  switch (status) {
    case Status::kRead: return "read";
    case Status::kMissing: return "not found";
    case Status::kFolder: return "is a folder, not a file";
    case Status::kNotAFile: return "is not a plain file (a pipe, a device or a socket)";
    case Status::kTooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
    case Status::kUnreadable: break;
  }
  return "cannot be read";
}

}  // namespace platform
