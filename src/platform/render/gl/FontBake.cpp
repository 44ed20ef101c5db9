#include "platform/render/gl/FontBake.h"

#include <utility>

namespace platform {

// The atlas is written by the thread alone until it is joined.
FontBake::FontBake(std::filesystem::path fontFile)
    : thread_([this, file = std::move(fontFile)] { atlas_.Load(file); }) {}

FontBake::~FontBake() {
  if (thread_.joinable()) thread_.join();
}

FontAtlas FontBake::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(atlas_);
}

}  // namespace platform
