#include "app/GameSession.h"

#include <cstdlib>
#include <future>
#include <system_error>

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/LogFile.h"
#include "app/RunPlan.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/SystemDevice.h"
#include "platform/files/AppFolders.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/net/WebRequest.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/BuildList.h"
#include "scenes/ControlShortcuts.h"
#include "scenes/GameContent.h"
#include "scenes/GameSounds.h"
#include "shell/SoundToggle.h"

namespace app {
namespace {

std::filesystem::path UserDataDir() {
  const std::string name = GameSetup::Identity().name;
  const std::filesystem::path folder = platform::AppFolders(name).UserData();
  return folder.empty() ? std::filesystem::current_path() / ("." + name) : folder;
}

}  // namespace

GameSession::GameSession(LaunchOptions options) : options_(std::move(options)) {}

GameSession::~GameSession() { ShutDown(); }

std::filesystem::path GameSession::PrefsPath() const {
  return options_.prefsPath.empty() ? UserDataDir() / "prefs.sqlite3" : std::filesystem::path(options_.prefsPath);
}

std::filesystem::path GameSession::DataDir() const {
  if (!options_.dataDir.empty()) return options_.dataDir;
  const std::filesystem::path found = platform::AppFolders(GameSetup::Identity().name).GameData();
  if (!found.empty()) return found;
  // Relative: a phone's packed assets, or a run from the checkout.
  return "data";
}

void GameSession::SetUp() {
  const std::filesystem::path prefsPath = PrefsPath();
  const std::filesystem::path logPath = LogFile::Path();
  std::error_code error;
  std::filesystem::create_directories(prefsPath.parent_path(), error);
  std::filesystem::create_directories(logPath.parent_path(), error);
  platform::Debug::Options log;
  platform::Debug::ParseLevel(options_.logLevel, log.level);
  log.filePath = logPath.string();
  platform::Debug::Configure(log);
  // The map's walkable mesh is built once and read back by later runs.
  platform::NavMeshCache::KeepIn(platform::AppFolders(GameSetup::Identity().name).Cache());

  settings_.LoadDefaults(DataDir() / "settings.toml");
  settings_.LoadUserFile(options_.settingsFile.empty() ? platform::Settings::DefaultUserFilePath()
                                                       : std::filesystem::path(options_.settingsFile));
  platform::SqlitePreferenceStore::Options store;
  store.busyTimeoutMs = settings_.GetInt("prefs.busy_timeout_ms", store.busyTimeoutMs, 0, 60000);
  // The store opens and the HTTP client sets up on a thread of their own while the window system
  // starts for the display probe, which spends most of its time waiting on the display.
  std::future<std::unique_ptr<platform::PreferenceStore>> opening =
      std::async(std::launch::async, [&prefsPath, store] {
        std::unique_ptr<platform::PreferenceStore> opened = platform::SqlitePreferenceStore::Open(prefsPath, store);
        platform::WebRequest::Prepare();
        return opened;
      });
  displayFound_ = !options_.headless && platform::GlWindow::DisplayAvailable();
  prefs_ = opening.get();
  platform::PlayerPrefs::Use(prefs_.get());
  device_ = std::make_unique<platform::SystemDevice>(settings_);
  if (options_.seeded) platform::Random::InitState(options_.seed);

  engine_ = std::make_unique<platform::Engine>();
  engine_->SetDevice(device_.get());
  engine_->SetSettings(&settings_);
  engine_->AddSubsystem(input_);
  shortcuts_ = std::make_unique<scenes::ControlShortcuts>([this] { return ads_ && ads_->Shown().fullScreen; });
  engine_->AddSubsystem(*shortcuts_);
  physicsWorld_ = std::make_unique<platform::PhysicsWorld>();
  engine_->AddSubsystem(*physicsWorld_);
  scenes::GameContent::SetDataDirectory(DataDir());
  ads_ = std::make_unique<platform::SandboxAdNetwork>(platform::SandboxAdNetwork::Config::FromSettings(settings_));
  engine_->AddSubsystem(*ads_);
  platform::MobileAds::Install(ads_.get(), &engine_->mainThreadQueue());
  engine_->SetBuildList(scenes::BuildList());
  engine_->OpenScene(0);
}

int GameSession::Run() {
  SetUp();
  const int played = Play();
  // A run whose last changes could not be kept did not end well, whatever it played.
  if (!ShutDown()) return EXIT_FAILURE;
  return played;
}

int GameSession::Play() {
  // Without a window and without a script or frame count, the game plays itself.
  if (!options_.headless && OpenDesktop()) return RunPlan(options_, false).Play(*engine_, *desktop_);
  HeadlessRunner runner(*engine_, *device_);
  return RunPlan(options_, true).Play(*engine_, runner);
}

bool GameSession::OpenDesktop() {
  if (!displayFound_) {
    platform::Debug::Log("No display found; running headless");
    return false;
  }
  // Scripted, autoplay and screenshot runs step fixed frames so they repeat exactly.
  DesktopRunner::Options options;
  options.fixedStep = !options_.script.empty() || options_.autoplay || !options_.screenshot.empty() || options_.frames >= 0;
  options.dataDir = DataDir();
  const std::string api = settings_.GetString("render.gl_api", "auto");
  if (auto named = platform::GlWindow::ApiNamed(api)) {
    options.glApi = *named;
  } else {
    platform::Debug::LogError("settings: render.gl_api is \"" + api + "\"; expected auto, gl or es; using auto");
  }
  options.sounds = scenes::GameSounds::Recipes(scenes::GameContent::LoadGuns());
  options.soundsOn = &game::SoundToggle::SoundsOn;
  desktop_ = std::make_unique<DesktopRunner>(*engine_, *device_, ads_.get(), options);
  if (desktop_->Open()) return true;
  platform::Debug::LogWarning("The window could not be opened; running headless");
  desktop_.reset();
  return false;
}

bool GameSession::ShutDown() {
  desktop_.reset();
  if (engine_) {
    engine_->RemoveSubsystem(input_);
    if (shortcuts_) engine_->RemoveSubsystem(*shortcuts_);
    if (physicsWorld_) engine_->RemoveSubsystem(*physicsWorld_);
    if (ads_) engine_->RemoveSubsystem(*ads_);
    platform::MobileAds::Uninstall();
    engine_.reset();
  }
  ads_.reset();
  physicsWorld_.reset();
  platform::NavMeshCache::KeepIn({});
  if (!prefs_) return true;
  // A clean end of the run, however it came, keeps every change.
  const bool saved = platform::PlayerPrefs::Save();
  // The file could not be opened: what the run changed ends with it.
  const bool onFile = dynamic_cast<platform::SqlitePreferenceStore*>(prefs_.get()) != nullptr;
  if (!onFile) {
    platform::Debug::LogError("Quitting with the preference changes kept only in memory: the store could not be "
                              "opened (the reason is above)");
  } else if (!saved) {
    platform::Debug::LogError("Quitting with preference changes that could not be saved (the reason is above)");
  }
  platform::PlayerPrefs::Use(nullptr);
  prefs_.reset();
  platform::Debug::Flush();
  return saved && onFile;
}

}  // namespace app
