// The map as the world renderer draws it at 1280x720 from a few places, held
// to the pictures it made before: each 20x20 block's mean colour within two
// levels of the one kept in world_pictures.txt. Work left out of a frame
// (what is out of view, what covers no pixel) must leave the frame as it was.
// To keep new pictures after a change the map was meant to make, run the test
// with HUNT_WRITE_WORLD_PICTURES=<file> and copy the file over the kept one.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/GlWorldRenderer.h"
#include "scenes/GameMap.h"
#include "support/TestEngine.h"
#include "support/WindowDisplay.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};
constexpr int kBlock = 20;
constexpr int kTolerance = 2;
const char* const kKept = HUNT_SOURCE_DIR "/tests/app/world_pictures.txt";

struct Viewpoint {
  const char* name;
  glm::vec2 ground;    // x, z on the map
  float aboveEyes;     // metres above a standing player's eyes
  glm::vec3 angles;    // pitch, yaw, roll in degrees
};

const Viewpoint kViewpoints[] = {
    {"OverTheFarHills", {5.0F, 3.0F}, 0.0F, {-3.0F, 90.0F, 0.0F}},
    {"AcrossFromACorner", {-85.0F, -85.0F}, 0.0F, {2.0F, 45.0F, 0.0F}},
    {"AmongTrees", {-60.0F, 62.0F}, 0.0F, {4.0F, 220.0F, 0.0F}},
    {"FromHighAbove", {0.0F, -60.0F}, 40.0F, {35.0F, 10.0F, 0.0F}},
};

// The frame's mean colour per block, row by row from the bottom, as "rrggbb" words.
std::string BlockMeans() {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kSize.x * kSize.y * 4));
  glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::string words;
  for (int by = 0; by < kSize.y / kBlock; ++by) {
    for (int bx = 0; bx < kSize.x / kBlock; ++bx) {
      int sum[3] = {0, 0, 0};
      for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
        for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
          for (int c = 0; c < 3; ++c) sum[c] += pixels[static_cast<std::size_t>((y * kSize.x + x) * 4 + c)];
        }
      }
      char word[8];
      std::snprintf(word, sizeof(word), "%02x%02x%02x", (sum[0] + 200) / 400, (sum[1] + 200) / 400, (sum[2] + 200) / 400);
      words += word;
    }
  }
  return words;
}

std::map<std::string, std::string> KeptPictures() {
  std::map<std::string, std::string> kept;
  std::ifstream in(kKept);
  std::string name;
  std::string words;
  while (in >> name >> words) kept[name] = words;
  return kept;
}

// Blocks whose mean colour moved by more than the tolerance in any channel.
int ChangedBlocks(const std::string& now, const std::string& before) {
  int changed = 0;
  for (std::size_t i = 0; i + 6 <= now.size() && i + 6 <= before.size(); i += 6) {
    for (std::size_t c = 0; c < 3; ++c) {
      const int a = std::stoi(now.substr(i + c * 2, 2), nullptr, 16);
      const int b = std::stoi(before.substr(i + c * 2, 2), nullptr, 16);
      if (std::abs(a - b) > kTolerance) {
        ++changed;
        break;
      }
    }
  }
  return changed;
}

TEST(WindowWorldPictures, TheMapLooksAsItDidFromEveryViewpoint) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  testsupport::TestEngine t;
  platform::GlWindow window;
  ASSERT_TRUE(testsupport::OpenTestWindow(window, kSize));
  if (window.drawableSize() != kSize) GTEST_SKIP() << "the display gave a window of another size";
  platform::GlWorldRenderer renderer;
  ASSERT_TRUE(renderer.Init());
  scenes::GameMap::Build();
  platform::GameObject& eye = *platform::GameObject::Create("Eye");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 75.0F;
  camera.backgroundColor = {0.35F, 0.55F, 0.8F, 1.0F};

  const std::map<std::string, std::string> kept = KeptPictures();
  std::ostringstream written;
  for (const Viewpoint& view : kViewpoints) {
    const float height = scenes::GameMap::HeightAt(view.ground.x, view.ground.y) + 1.7F + view.aboveEyes;
    eye.transform().SetPosition({view.ground.x, height, view.ground.y});
    eye.transform().SetEulerAngles(view.angles);
    renderer.Draw(camera, kSize);
    const std::string now = BlockMeans();
    written << view.name << ' ' << now << '\n';
    const auto before = kept.find(view.name);
    if (before == kept.end()) {
      ADD_FAILURE() << "no kept picture from " << view.name << " in " << kKept;
      continue;
    }
    ASSERT_EQ(now.size(), before->second.size()) << view.name;
    EXPECT_EQ(ChangedBlocks(now, before->second), 0) << "blocks of 20x20 pixels seen from " << view.name
                                                     << " whose colour changed by more than " << kTolerance;
  }
  if (const char* path = std::getenv("HUNT_WRITE_WORLD_PICTURES")) std::ofstream(path) << written.str();
}

}  // namespace
