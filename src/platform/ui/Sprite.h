#pragma once
// A named picture for the UI. The desktop renderer looks up its pixels by
// name; headless runs only need the name and size.

#include <string>
#include <utility>

namespace platform {

class Sprite {
 public:
  explicit Sprite(std::string name, int width = 0, int height = 0)
      : name_(std::move(name)), width_(width), height_(height) {}

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::string name_;
  int width_;
  int height_;
};

}  // namespace platform
