#pragma once
// The game's UI font baked once for every test that lays text out: the font
// does not change between tests.

namespace platform {
class FontAtlas;
}

namespace testsupport {

const platform::FontAtlas& UiFont();

}  // namespace testsupport
