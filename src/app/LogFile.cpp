#include "app/LogFile.h"

#include "platform/files/AppFolders.h"

namespace app {

std::filesystem::path LogFile::Path() {
  std::filesystem::path folder = platform::AppFolders("hunt").State();
  // No home at all: beside the game's other files in the working folder.
  if (folder.empty()) folder = std::filesystem::current_path() / ".hunt";
  return folder / "hunt.log";
}

}  // namespace app
