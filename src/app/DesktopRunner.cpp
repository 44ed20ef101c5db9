#include "app/DesktopRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/QuitSignals.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/audio/sdl/SdlAudioMixer.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Object.h"
#include "platform/core/ProcessFigures.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Controls.h"
#include "platform/input/SdlInput.h"
#include "platform/kit/PlayerController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/gl/FontBake.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/GlWorldRenderer.h"
#include "platform/render/gl/PngScreenshot.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointer.h"
#include "scenes/ControlShortcuts.h"

namespace app {
namespace {

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The benchmarks' yardstick for what a frame costs besides drawing: the frame is only cleared and presented.
bool DrawNothingAsked() {
  const std::string name = platform::AppIdentity::Current().environmentPrefix + "DRAW_NOTHING";
  const char* value = std::getenv(name.c_str());
  return value != nullptr && std::string_view(value) == "1";
}

// What a search of the loaded components would still find.
bool Live(const platform::Ref<platform::PlayerController>& player) {
  return player && !player->IsBeingDestroyed() && !player->gameObject().IsBeingDestroyed() &&
         player->gameObject().activeInHierarchy();
}

}  // namespace

struct DesktopRunner::Parts {
  platform::GlWindow window;
  platform::GlRenderer renderer;
  platform::SdlInput input;
  platform::UiPointer pointer;
  platform::SdlAudioMixer audio;
  bool focused = true;
  bool minimized = false;
  bool background = false;  // the platform sent the app away
};

DesktopRunner::DesktopRunner(platform::Engine& engine, platform::Device& device, platform::SandboxAdNetwork* ads,
                             Options options)
    : engine_(engine), device_(device), ads_(ads), options_(options), parts_(std::make_unique<Parts>()) {}

DesktopRunner::~DesktopRunner() {
  if (figures_.firstFrameSeconds < 0.0) return;
  const Figures done = figures();
  const double fps = done.gameSeconds > 0.0 ? static_cast<double>(done.gameFrames) / done.gameSeconds : 0.0;
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(3);
  line << "Desktop run: first frame after " << done.firstFrameSeconds << " s, " << done.gameFrames
       << " game-scene frames at " << fps << " fps, median " << done.medianGameFrameSeconds * 1000.0 << " ms, longest "
       << done.longestGameFrameSeconds * 1000.0 << " ms, " << (drawNothing_ ? "nothing drawn, " : "") << "peak memory " << done.peakMemoryKb << " KB";
  platform::Debug::Log(line.str());
}

DesktopRunner::Figures DesktopRunner::figures() const {
  Figures now = figures_;
  now.medianGameFrameSeconds = gameFrameTimes_.MedianSeconds();
  now.peakMemoryKb = platform::ProcessFigures::PeakMemoryKb();
  return now;
}

platform::GlWindow* DesktopRunner::window() { return &parts_->window; }

DesktopRunner::Shown DesktopRunner::shown() const {
  return {parts_->renderer.lastWorldSize(), parts_->audio.masterVolume(), parts_->audio.effectsVolume(), fpsText_};
}

bool DesktopRunner::Open() {
  platform::FreedMemory::GiveBackLargeBlocksWhenFreed();
  settings_ = platform::DesktopSettings::Load();
  settingsVersion_ = platform::DesktopSettings::Version();
  platform::GlWindow::Options window;
  window.title = platform::AppIdentity::Current().displayName;
  window.size = {settings_.windowWidth, settings_.windowHeight};
  window.fullscreen = settings_.fullscreen;
  window.vsync = settings_.vsync;
  window.api = options_.glApi;
  // The font bakes on its own thread while the window and its context open.
  platform::FontBake font(options_.dataDir / platform::FontAtlas::kFontFile);
  if (!parts_->window.Open(window)) return false;
  drawNothing_ = DrawNothingAsked();
  parts_->renderer.Init(font.Take());
  parts_->audio.Open();
  parts_->audio.SetRecipes(options_.sounds);
  ApplyPlayerSettings();
  // A finger on one of the UI's buttons presses it, as a click does, even in play.
  parts_->input.SetButtonTest([this](glm::vec2 point) {
    const glm::vec2 drawable(parts_->window.drawableSize());
    const glm::vec2 toDrawable = drawable / glm::max(glm::vec2(parts_->window.size()), glm::vec2(1.0F));
    return platform::UiLayout::ButtonAt(platform::UiLayout(drawable).Collect(), point * toDrawable) != nullptr;
  });
  return true;
}

bool DesktopRunner::Run(int frames, const BeforeFrame& beforeFrame) {
  if (!parts_->window.isOpen()) return false;
  for (int i = 0; frames < 0 || i < frames; ++i) {
    if (!Step(beforeFrame)) return false;
  }
  return !device_.QuitRequested();
}

bool DesktopRunner::Step(const BeforeFrame& beforeFrame) {
  QuitSignals::Check(device_);
  if (device_.QuitRequested()) return false;
  const double now = NowSeconds();
  float seconds = kStep;
  if (!options_.fixedStep && lastFrameSeconds_ >= 0.0) {
    seconds = std::clamp(static_cast<float>(now - lastFrameSeconds_), 0.0F, kLongestStep);
  }
  lastFrameSeconds_ = now;
  // What the last frame stored (the settings panel) reaches input, mixer and window first.
  ApplySettingsChanges();
  HandleEvents(seconds);
  if (device_.QuitRequested()) return false;
  // One look-up for the player serves the frame's look capture and play hold; a search of every
  // loaded component costs more than a frame's play.
  platform::Ref<platform::PlayerController> player = platform::PlayerController::Loaded();
  UpdateLookCapture(player.get());
  if (beforeFrame) beforeFrame();
  // The hook (a script line, the bot) may have brought a player or taken it away.
  if (beforeFrame && !Live(player)) player = platform::PlayerController::Loaded();
  // Held play keeps its clock, timers and routines where they were; the window and the ad overlay go on.
  if (!PlayHeld(player.get())) engine_.Frame(seconds);
  ShowTouchControls();
  parts_->audio.SetMuted(options_.soundsOn && !options_.soundsOn());
  const platform::Camera* camera = platform::GlWorldRenderer::ViewCamera();
  parts_->audio.Update(camera);
  CountFrameRate(now);
  if (drawNothing_) {
    parts_->window.Clear({0.0F, 0.0F, 0.0F, 1.0F});
  } else {
    Draw(camera);
  }
  parts_->window.Present();
  if (figures_.firstFrameSeconds < 0.0) figures_.firstFrameSeconds = platform::ProcessFigures::SecondsSinceStart();
  CountGameFrame(NowSeconds() - now);
  GiveBackLoadingMemory();
  return true;
}

// Building a scene, and its first frames building the shader variants they draw with, free
// megabytes the heap keeps resident though later frames need them no more; once those
// frames are past, the freed memory goes back to the system.
void DesktopRunner::GiveBackLoadingMemory() {
  constexpr int kLoadingFrames = 60;
  if (engine_.sceneLoadCount() != loadsSeen_) {
    loadsSeen_ = engine_.sceneLoadCount();
    framesSinceLoad_ = 0;
  }
  // About a millisecond, once for each scene.
  if (framesSinceLoad_ < kLoadingFrames && ++framesSinceLoad_ == kLoadingFrames) platform::FreedMemory::GiveBack();
}

// Frames of play only: the frame that built the game scene is start-up, not play.
void DesktopRunner::CountGameFrame(double seconds) {
  const bool playing = engine_.activeScene().name() == "Gamesscene";
  const bool justBuilt = playing && !wasPlaying_;
  wasPlaying_ = playing;
  if (!playing || justBuilt) return;
  ++figures_.gameFrames;
  figures_.gameSeconds += seconds;
  figures_.longestGameFrameSeconds = std::max(figures_.longestGameFrameSeconds, seconds);
  gameFrameTimes_.Add(seconds);
}

void DesktopRunner::HandleEvents(float seconds) {
  platform::GlWindow& window = parts_->window;
  const glm::vec2 drawable(window.drawableSize());
  const glm::vec2 windowSize = glm::max(glm::vec2(window.size()), glm::vec2(1.0F));
  const glm::vec2 toDrawable = drawable / windowSize;
  for (const platform::SdlWindowEvent& event : parts_->input.Poll(seconds, windowSize)) {
    using Type = platform::SdlWindowEvent::Type;
    const glm::vec2 point = event.point * toDrawable;
    switch (event.type) {
      case Type::Quit:
        platform::Debug::Log("The window was closed; quitting");
        device_.Quit();
        break;
      case Type::Resized: SaveWindowSettings(); break;
      case Type::FocusLost:
        parts_->focused = false;
        platform::MobileAds::NotifyAppState(platform::AppState::Background);
        break;
      case Type::FocusGained:
        parts_->focused = true;
        platform::MobileAds::NotifyAppState(platform::AppState::Foreground);
        break;
      case Type::Minimized: parts_->minimized = true; break;
      case Type::Restored: parts_->minimized = false; break;
      case Type::WillEnterBackground:
        parts_->background = true;
        platform::MobileAds::NotifyAppState(platform::AppState::Background);
        SaveStore("the app went to the background");
        break;
      case Type::DidEnterForeground:
        parts_->background = false;
        platform::MobileAds::NotifyAppState(platform::AppState::Foreground);
        break;
      case Type::Terminating:
        SaveStore("the app is terminating");
        platform::Debug::Log("The platform is ending the app; quitting");
        device_.Quit();
        break;
      case Type::LowMemory:
        platform::Debug::LogWarning("The platform is low on memory");
        SaveStore("memory is low");
        break;
      case Type::ToggleFullscreen:
        window.SetFullscreen(!window.fullscreen());
        SaveWindowSettings();
        break;
      case Type::PointerMoved:
      case Type::PointerPressed:
      case Type::PointerReleased: {
        if (ads_ != nullptr) {
          const platform::AdOverlayLayout ads(ads_->Shown(), drawable);
          if (ads.fullScreen()) {
            // The full-screen ad takes every click; only its close control does something.
            if (event.type == Type::PointerReleased && ads.HitsClose(point)) ads_->CloseFullScreen(false);
            break;
          }
        }
        if (event.type == Type::PointerMoved) {
          parts_->pointer.Move(point);
          break;
        }
        const auto elements = platform::UiLayout(drawable).Collect();
        if (event.type == Type::PointerPressed) parts_->pointer.Press(point, elements);
        if (event.type == Type::PointerReleased) parts_->pointer.Release(point, elements);
        break;
      }
    }
  }
}

// The app sent away may be ended without another word; nothing the player did may be lost.
void DesktopRunner::SaveStore(const char* why) {
  if (platform::PlayerPrefs::Save()) {
    platform::Debug::Log(std::string("The preference store was saved: ") + why);
    return;
  }
  platform::Debug::LogError(std::string("The preference store could not be saved when ") + why);
}

bool DesktopRunner::FullScreenAdShown() const { return ads_ != nullptr && ads_->Shown().fullScreen; }

bool DesktopRunner::PlayHeld(const platform::PlayerController* player) const {
  if (player == nullptr) return false;
  if (!parts_->focused || parts_->minimized || parts_->background) return true;
  // A dialog of the level shows its own interstitials and freezes the game by its own rules.
  return FullScreenAdShown() && scenes::ControlShortcuts::Playing();
}

void DesktopRunner::UpdateLookCapture(const platform::PlayerController* player) {
  bool capture = parts_->focused && player != nullptr && player->isActiveAndEnabled() && !player->dead() &&
                 platform::Time::timeScale() > 0.0F;
  if (capture && FullScreenAdShown()) capture = false;
  if (capture && !scenes::ControlShortcuts::Playing()) capture = false;
  // Held, the modifier frees the cursor so the HUD's buttons can be clicked.
  if (capture && platform::Controls::Held(platform::Action::FreeCursor)) capture = false;
  if (capture != parts_->input.lookCaptured()) parts_->pointer.Reset();
  parts_->input.SetLookCaptured(capture);
  parts_->window.SetRelativeMouse(capture);
}

// Re-reads the stored settings only when something stored a change since the last read.
void DesktopRunner::ApplySettingsChanges() {
  const std::uint64_t version = platform::DesktopSettings::Version();
  if (version == settingsVersion_) return;
  settingsVersion_ = version;
  settings_ = platform::DesktopSettings::Load();
  ApplyPlayerSettings();
  platform::GlWindow& window = parts_->window;
  if (window.fullscreen() == settings_.fullscreen) return;
  window.SetFullscreen(settings_.fullscreen);
  // A refused switch must not leave the setting (and the panel's label) claiming it.
  if (window.fullscreen() != settings_.fullscreen) platform::DesktopSettings::StoreFullscreen(window.fullscreen());
}

void DesktopRunner::ApplyPlayerSettings() {
  parts_->input.SetOptions({settings_.sensitivity, settings_.invertY});
  parts_->audio.SetMasterVolume(settings_.volume);
  parts_->audio.SetEffectsVolume(settings_.effectsVolume);
  parts_->renderer.SetRenderScale(settings_.renderScale);
  if (parts_->window.vsync() != settings_.vsync) parts_->window.SetVsync(settings_.vsync);
  if (!settings_.showFps) {
    fpsText_.clear();
    fpsSince_ = -1.0;
    fpsFrames_ = 0;
    parts_->renderer.SetCornerText("");
  }
}

// The readout shows frames presented per second of real time, counted over half a second.
void DesktopRunner::CountFrameRate(double now) {
  if (!settings_.showFps) return;
  if (fpsSince_ < 0.0) fpsSince_ = now;
  ++fpsFrames_;
  const double elapsed = now - fpsSince_;
  if (elapsed < kFpsWindowSeconds && !fpsText_.empty()) return;
  const long fps = elapsed > 0.0 ? std::lround(static_cast<double>(fpsFrames_) / elapsed) : 0;
  fpsText_ = std::to_string(fps) + " FPS";
  parts_->renderer.SetCornerText(fpsText_);
  fpsFrames_ = 0;
  fpsSince_ = now;
}

// Only the window's own settings: the player's others stay as the panel stored them.
void DesktopRunner::SaveWindowSettings() {
  platform::GlWindow& window = parts_->window;
  const bool fullscreen = window.fullscreen();
  platform::DesktopSettings::StoreFullscreen(fullscreen);
  if (!fullscreen) {
    const glm::ivec2 size = window.size();
    platform::DesktopSettings::StoreWindowSize(size.x, size.y);
  }
}

void DesktopRunner::ShowTouchControls() {
  std::optional<platform::HudOverlay::TouchControls>& touch = engine_.hudOverlay().touch;
  touch.reset();
  if (!parts_->input.touchControlsShown()) return;
  const platform::GlWindow& window = parts_->window;
  touch = parts_->input.TouchOverlay(static_cast<float>(window.drawableSize().x) / static_cast<float>(std::max(window.size().x, 1)));
}

void DesktopRunner::Draw(const platform::Camera* camera) {
  parts_->renderer.Draw(parts_->window.drawableSize(), camera, &parts_->pointer, engine_.hudOverlay(), ads_);
}

bool DesktopRunner::Screenshot(const std::filesystem::path& path) {
  if (!parts_->window.isOpen()) {
    platform::Debug::LogError("No window is open; the screenshot " + path.string() + " was not taken");
    return false;
  }
  Draw(platform::GlWorldRenderer::ViewCamera());
  const bool written = platform::PngScreenshot::Capture(path, parts_->window.drawableSize());
  parts_->window.Present();
  return written;
}

}  // namespace app
