#pragma once
// Runs the engine in a desktop window: polls the window and input every
// frame, steps the engine (real time, or fixed 1/60 s steps for scripted and
// screenshot runs so they repeat exactly), draws and presents. Focus lost and
// regained, and the platform's background and foreground, reach the ads SDK's
// app-state notifier; going to the background, terminating and low memory
// save the preference store; the fullscreen key toggles fullscreen; closing
// the window, a quit signal or terminating asks the game to quit. Play is held (no engine
// frame: its clock, timers and routines stay) while the window is unfocused,
// minimised or in the background, or a full-screen ad covers play with no
// dialog up; the window, its events and the ad overlay go on meanwhile.
// Clicks go to the sandbox ad's close control first, then to the UI; while
// the player plays (no dialog up, the free-cursor key not held) the mouse is
// captured for looking and firing; fingers work the on-screen touch controls,
// which show while the last input was touch. The player's settings (look
// sensitivity and invert-Y, master and effects volume, vsync, render scale,
// the FPS readout, fullscreen) are applied when the window opens and again
// whenever they change (the settings panel, F11), without a restart. For the benchmarks, <environment prefix>DRAW_NOTHING=1
// makes every frame only clear and present, as a blank window does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/Runner.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/core/FrameTimes.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/render/gl/GlWindow.h"

namespace platform {
class Camera;
class Device;
class Engine;
class PlayerController;
class SandboxAdNetwork;
}  // namespace platform

namespace app {

class DesktopRunner final : public Runner {
 public:
  struct Options {
    bool fixedStep = false;          // 1/60 s per frame
    std::filesystem::path dataDir;  // the game's data folder (the UI font)
    platform::GlWindow::Api glApi = platform::GlWindow::Api::kAuto;
    platform::SoundRecipes sounds;  // what the game's sounds are made from
    std::function<bool()> soundsOn;  // the game's sound switch, asked every frame; empty: always on
  };
  static constexpr float kStep = 1.0F / 60.0F;
  static constexpr float kLongestStep = 0.1F;

  DesktopRunner(platform::Engine& engine, platform::Device& device, platform::SandboxAdNetwork* ads, Options options);
  ~DesktopRunner();  // logs the run's figures
  DesktopRunner(const DesktopRunner&) = delete;
  DesktopRunner& operator=(const DesktopRunner&) = delete;

  // Opens the window with the stored settings; false (with a log line) when it could not.
  bool Open();

  // Also false once the window was closed.
  bool Run(int frames, const BeforeFrame& beforeFrame = {}) override;
  // Draws the current state again and saves it as a PNG.
  bool Screenshot(const std::filesystem::path& path) override;
  platform::GlWindow* window() override;
  const DesktopRunner* desktop() const override { return this; }

  // Figures of the run so far, for the log and the benchmarks.
  struct Figures {
    double firstFrameSeconds = -1.0;  // from process start to the first presented frame
    long gameFrames = 0;              // frames presented in play (not the one that built the game scene)
    double gameSeconds = 0.0;         // wall-clock seconds those frames took
    double longestGameFrameSeconds = 0.0;
    double medianGameFrameSeconds = 0.0;
    long peakMemoryKb = 0;
  };
  Figures figures() const;

  // What the player's settings made of the last frame, for window tests.
  struct Shown {
    glm::ivec2 worldSize{0};  // the world's framebuffer; zero when no world showed
    float masterVolume = 1.0F;
    float effectsVolume = 1.0F;
    std::string fpsText;  // the readout in the corner; empty when it is off
  };
  Shown shown() const;

 private:
  struct Parts;
  bool Step(const BeforeFrame& beforeFrame);
  void CountGameFrame(double seconds);
  void GiveBackLoadingMemory();
  void HandleEvents(float seconds);
  void UpdateLookCapture(const platform::PlayerController* player);
  bool PlayHeld(const platform::PlayerController* player) const;
  bool FullScreenAdShown() const;
  static void SaveStore(const char* why);
  void ApplySettingsChanges();
  void ApplyPlayerSettings();
  void SaveWindowSettings();
  void CountFrameRate(double now);
  void ShowTouchControls();  // into the HUD overlay, while the player plays by touch
  void Draw(const platform::Camera* camera);

  platform::Engine& engine_;
  platform::Device& device_;
  platform::SandboxAdNetwork* ads_;
  Options options_;
  platform::DesktopSettings settings_;
  std::uint64_t settingsVersion_ = 0;  // the settings' change count settings_ was read at
  std::unique_ptr<Parts> parts_;
  double lastFrameSeconds_ = -1.0;
  bool wasPlaying_ = false;
  int loadsSeen_ = 0;        // the engine's scene loads as of the last frame
  int framesSinceLoad_ = 0;  // frames presented since the last of them
  bool drawNothing_ = false;  // <prefix>DRAW_NOTHING=1: frames only cleared and presented
  Figures figures_;
  platform::FrameTimes gameFrameTimes_;
  static constexpr double kFpsWindowSeconds = 0.5;
  double fpsSince_ = -1.0;
  long fpsFrames_ = 0;
  std::string fpsText_;
};

}  // namespace app
