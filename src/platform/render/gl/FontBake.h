#pragma once
// The UI font baked on a thread of its own, so the start-up work that must stay
// on the main thread (opening the window and its GL context) goes on meanwhile.
// Take() waits for the bake and hands the atlas over; the bake is also waited
// for when the object goes. CPU only, like the atlas.

#include <filesystem>
#include <thread>

#include "platform/render/gl/FontAtlas.h"

namespace platform {

class FontBake {
 public:
  explicit FontBake(std::filesystem::path fontFile);
  ~FontBake();
  FontBake(const FontBake&) = delete;
  FontBake& operator=(const FontBake&) = delete;

  // The baked atlas (not loaded, with its error logged, when the file was missing or unreadable).
  FontAtlas Take();

 private:
  FontAtlas atlas_;
  std::thread thread_;
};

}  // namespace platform
