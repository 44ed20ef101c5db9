/*
 * Loads the font on the first call and returns the same atlas to every later caller in the
 * process.
 */
#include "support/UiFont.h"

#include <filesystem>

#include "platform/render/gl/FontAtlas.h"

namespace testsupport {

const platform::FontAtlas& UiFont() {
  static const platform::FontAtlas font = [] {
    platform::FontAtlas baked;
    baked.Load(std::filesystem::path(HUNT_TEST_DATA_DIR) / platform::FontAtlas::kFontFile);
    return baked;
  }();
  return font;
}

}  // namespace testsupport
