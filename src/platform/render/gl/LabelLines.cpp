/*
 * Looks up a text's wrapped lines by size, width and text, wraps only on a miss, and drops at
 * NextFrame whatever went unasked.
 */
#include "platform/render/gl/LabelLines.h"

#include "platform/render/gl/FontAtlas.h"

namespace platform {

// The returned reference holds until a NextFrame erases its entry; adding others to the map does
// not move it.
const std::vector<LabelLines::Line>& LabelLines::For(const FontAtlas& font, std::string_view text, float pixelSize,
                                                     float maxWidth) {
  const auto known = entries_.find(KeyView(pixelSize, maxWidth, text));
  if (known != entries_.end()) {
    known->second.asked = true;
    return known->second.lines;
  }
  Entry entry;
  for (std::string& line : font.Wrap(text, pixelSize, maxWidth)) {
    // Measured before the line is moved away.
    const float width = font.Width(line, pixelSize);
    entry.lines.push_back({std::move(line), width});
  }
  return entries_.emplace(Key(pixelSize, maxWidth, std::string(text)), std::move(entry)).first->second.lines;
}

void LabelLines::NextFrame() {
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.asked; });
  for (auto& [key, entry] : entries_) entry.asked = false;
}

}  // namespace platform
