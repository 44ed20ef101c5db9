// The remote-values service's answer, read as the table of rows it should be.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/RemoteValuesTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::RemoteValuesTable table;
  if (!table.Read(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  bool matched = false;
  table.RowFor("com.huntgame.monsterhunt", matched);
  return 0;
}
