// Checks a screenshot against expectations, so window tests can say what the
// player should see. Regions are fractions of the picture (0..1), so the same
// checks hold at any window size.
//   window_check FILE WIDTH HEIGHT CHECK...
//   ink:X0,Y0,X1,Y1            the region holds drawn detail (text): at least
//                              2% of its pixels differ clearly from its most common colour
//   colour:X0,Y0,X1,Y1:R,G,B:F[:T] at least fraction F of the region is within 40 (or T) of R,G,B
//                              (a small T tells a faint tint under a dialog's shade)
//   same:OTHER.png:T           OTHER has the same size and no channel of any pixel
//                              differs by more than T (two drivers' rounding)
// Exit code 0 when every check holds; each failed check prints a line.

#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  unsigned char* pixels = nullptr;
  const unsigned char* At(int x, int y) const { return pixels + (static_cast<std::size_t>(y) * width + x) * 3; }
};

struct Region {
  int x0, y0, x1, y1;
};

bool ParseRegion(const std::string& text, const Picture& picture, Region& region) {
  float f[4];
  if (std::sscanf(text.c_str(), "%f,%f,%f,%f", &f[0], &f[1], &f[2], &f[3]) != 4) return false;
  region = {static_cast<int>(f[0] * picture.width), static_cast<int>(f[1] * picture.height),
            static_cast<int>(f[2] * picture.width), static_cast<int>(f[3] * picture.height)};
  return region.x1 > region.x0 && region.y1 > region.y0 && region.x0 >= 0 && region.y0 >= 0 &&
         region.x1 <= picture.width && region.y1 <= picture.height;
}

int Distance(const unsigned char* p, int r, int g, int b) {
  return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b);
}

bool Ink(const Picture& picture, const Region& region) {
  std::map<int, int> counts;
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) {
      const unsigned char* p = picture.At(x, y);
      ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
  }
  int common = 0;
  int best = 0;
  for (const auto& [colour, count] : counts) {
    if (count > best) {
      best = count;
      common = colour;
    }
  }
  int different = 0;
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) {
      if (Distance(picture.At(x, y), (common >> 16) & 255, (common >> 8) & 255, common & 255) > 120) ++different;
    }
  }
  const int total = (region.x1 - region.x0) * (region.y1 - region.y0);
  return different * 50 >= total;
}

float Fraction(const Picture& picture, const Region& region, int r, int g, int b, int within) {
  int near = 0;
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) near += Distance(picture.At(x, y), r, g, b) <= within ? 1 : 0;
  }
  return static_cast<float>(near) / static_cast<float>((region.x1 - region.x0) * (region.y1 - region.y0));
}

bool Same(const Picture& picture, const std::string& rest) {
  const std::size_t colon = rest.rfind(':');
  if (colon == std::string::npos) return false;
  const int tolerance = std::atoi(rest.c_str() + colon + 1);
  Picture other;
  int channels = 0;
  other.pixels = stbi_load(rest.substr(0, colon).c_str(), &other.width, &other.height, &channels, 3);
  if (other.pixels == nullptr) return false;
  int worst = 0;
  int differing = 0;
  if (other.width == picture.width && other.height == picture.height) {
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        int pixelWorst = 0;
        for (int c = 0; c < 3; ++c) pixelWorst = std::max(pixelWorst, std::abs(picture.At(x, y)[c] - other.At(x, y)[c]));
        differing += pixelWorst > 0 ? 1 : 0;
        worst = std::max(worst, pixelWorst);
      }
    }
  } else {
    worst = 256;
  }
  stbi_image_free(other.pixels);
  if (worst > tolerance) std::printf("  (%d pixels differ, by up to %d)\n", differing, worst);
  return worst <= tolerance;
}

bool Check(const Picture& picture, const std::string& check) {
  const std::size_t colon = check.find(':');
  const std::string kind = check.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : check.substr(colon + 1);
  Region region{};
  if (kind == "ink") {
    if (!ParseRegion(rest, picture, region)) return false;
    return Ink(picture, region);
  }
  if (kind == "same") return Same(picture, rest);
  if (kind == "colour") {
    const std::size_t second = rest.find(':');
    const std::size_t third = rest.find(':', second + 1);
    int r = 0;
    int g = 0;
    int b = 0;
    if (second == std::string::npos || third == std::string::npos || !ParseRegion(rest.substr(0, second), picture, region) ||
        std::sscanf(rest.substr(second + 1, third - second - 1).c_str(), "%d,%d,%d", &r, &g, &b) != 3) {
      return false;
    }
    const std::size_t fourth = rest.find(':', third + 1);
    const float wanted = std::strtof(rest.substr(third + 1, fourth - third - 1).c_str(), nullptr);
    const int within = fourth == std::string::npos ? 40 : std::atoi(rest.c_str() + fourth + 1);
    const float found = Fraction(picture, region, r, g, b, within);
    if (found < wanted) std::printf("  (%.3f of the region has that colour)\n", static_cast<double>(found));
    return found >= wanted;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_check FILE WIDTH HEIGHT CHECK...\n");
    return 2;
  }
  Picture picture;
  int channels = 0;
  picture.pixels = stbi_load(argv[1], &picture.width, &picture.height, &channels, 3);
  if (picture.pixels == nullptr) {
    std::printf("FAIL %s: not a readable picture\n", argv[1]);
    return 1;
  }
  int failures = 0;
  if (picture.width != std::atoi(argv[2]) || picture.height != std::atoi(argv[3])) {
    std::printf("FAIL size: %dx%d, expected %sx%s\n", picture.width, picture.height, argv[2], argv[3]);
    ++failures;
  }
  for (int i = 4; i < argc; ++i) {
    const bool ok = Check(picture, argv[i]);
    std::printf("%s %s\n", ok ? "ok" : "FAIL", argv[i]);
    failures += ok ? 0 : 1;
  }
  stbi_image_free(picture.pixels);
  return failures == 0 ? 0 : 1;
}
