#pragma once
// A named picture for the UI. A sprite made from downloaded pixels carries
// them (RGBA, rows from the top); a sprite without pixels is drawn from the
// game's own art of that name, and headless runs only need the name and size.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Sprite {
 public:
  explicit Sprite(std::string name, int width = 0, int height = 0, std::vector<std::uint8_t> rgba = {})
      : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Empty unless the sprite was made from pixels; then width × height × 4 bytes.
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace platform
