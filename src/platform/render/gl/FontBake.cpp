#include "platform/render/gl/FontBake.h"

#include <utility>

#include <SDL.h>

namespace platform {

// The atlas is written by the thread alone until it is joined. The file is
// read through SDL, whose error text for this thread would outlive it.
FontBake::FontBake(std::filesystem::path fontFile)
    : thread_([this, file = std::move(fontFile)] {
        atlas_.Load(file);
        SDL_TLSCleanup();
      }) {}

FontBake::~FontBake() {
  if (thread_.joinable()) thread_.join();
}

FontAtlas FontBake::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(atlas_);
}

}  // namespace platform
