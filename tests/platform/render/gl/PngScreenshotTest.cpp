// The screenshot file as a test or a bug report reads it: whole, or not there
// with a line saying why (a full disk must not leave half a picture behind a
// line that says it was written).

#include "platform/render/gl/PngScreenshot.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

constexpr glm::ivec2 kSize{160, 90};

// Noise, so the PNG cannot shrink below a small file size limit.
std::vector<std::uint8_t> NoisePixels() {
  std::mt19937 random(7);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize.x * kSize.y) * 4);
  for (auto& byte : pixels) byte = static_cast<std::uint8_t>(random());
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

TEST(PngScreenshot, TheFileHoldsThePicture) {
  testsupport::TempDir dir("hunt-shot");
  const auto pixels = NoisePixels();
  ASSERT_TRUE(platform::PngScreenshot::Write(dir.path() / "shot.png", kSize, pixels));
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* read = stbi_load((dir.path() / "shot.png").c_str(), &width, &height, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(width, kSize.x);
  EXPECT_EQ(height, kSize.y);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), read));
  stbi_image_free(read);
}

// A disk that fills part-way (here a file size limit in a child process).
TEST(PngScreenshot, AFileCutShortIsRemovedAndTheRunToldWhy) {
  testsupport::TempDir dir("hunt-shot-full");
  const auto file = dir.path() / "shot.png";
  std::ofstream(file) << "an older screenshot";
  const std::string text = testsupport::ChildProcess::Answer([&file] {
    if (!testsupport::ChildProcess::LimitFileSize(4096)) return std::string("no size limit");
    platform::LogCapture log;
    std::string answer = platform::PngScreenshot::Write(file, kSize, NoisePixels()) ? "written" : "refused";
    for (const std::string& line : log.Texts()) answer += "\n" + line;
    return answer;
  });

  EXPECT_EQ(text.substr(0, text.find('\n')), "refused") << text;
  EXPECT_NE(text.find("The screenshot could not be written to " + file.string() + ": File too large"),
            std::string::npos)
      << text;
  std::ifstream older(file);
  const std::string kept((std::istreambuf_iterator<char>(older)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(kept == "an older screenshot")
      << "no half picture takes the older file's place; it holds " << kept.size() << " bytes";
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "shot.png") << "left behind: " << entry.path();
  }
}

}  // namespace
