#include "app/LogFile.h"

#include "app/GameSetup.h"
#include "platform/files/AppFolders.h"

namespace app {

std::filesystem::path LogFile::Path() {
  const std::string name = GameSetup::Identity().name;
  std::filesystem::path folder = platform::AppFolders(name).State();
  // No home at all: beside the game's other files in the working folder.
  if (folder.empty()) folder = std::filesystem::current_path() / ("." + name);
  return folder / (name + ".log");
}

}  // namespace app
