// Every screen of the game laid out on five windows (landscape at three sizes,
// a phone held upright and the smallest window): no control or readout covers another, every text
// fits its box and its panel, and no text is too small to read.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hunting/ToolBelt.h"
#include "levels/GamePenals_controler.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchLayout.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/HudOverlay.h"
#include "platform/render/gl/FontAtlas.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "shell/LoadingGame_Manager.h"
#include "support/LayoutAudit.h"
#include "support/TestEngine.h"

namespace {

using testsupport::LayoutAudit;

// A screen brought up the way the game brings it up.
class Screen {
 public:
  // Holds only a reference to the fixture's engine, so a Screen must not outlive it. The tests
  // make a temporary one for each bringUp call.
  explicit Screen(testsupport::TestEngine& t) : t_(t) {}

  // Throws instead of returning null, so a wrong path ends the test with its name in the message
  // and the audit never runs on a half-built screen.
  platform::GameObject& Find(std::string_view path) const {
    platform::GameObject* object = t_.engine.FindPath(path);
    if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }
  // A button that refuses the click is an error too, since the screen that was asked for would not
  // come up. The tick lets the click take effect before the next step.
  void Click(std::string_view path) const {
    if (!Find(path).GetComponent<platform::Button>()->Click()) throw std::runtime_error("ignored click on " + std::string(path));
    t_.Tick();
  }
  // Sets the object's own active flag and goes round the game's buttons. It serves panels that the
  // steps here do not reach by a click.
  void Show(std::string_view path) const { Find(path).SetActive(true); }
  void Hide(std::string_view path) const { Find(path).SetActive(false); }
  void Write(std::string_view path, std::string text) const { Find(path).GetComponent<platform::Text>()->text = std::move(text); }
  // Dereferenced without a check, so it is only for cases that open a scene with this panel
  // controller, as the scene 3 cases do.
  game::GamePenals_controler& Hud() const { return *game::GamePenals_controler::Instence(); }
  platform::PlayerController& Player() const { return *Find("Player").GetComponent<platform::PlayerController>(); }
  void Tick(int frames = 1) const { t_.Tick(frames); }

 private:
  testsupport::TestEngine& t_;
};

// Chooses which ad areas Overlays adds to the audit. TopAndMedium means both, not the medium one
// alone.
enum class Banners { None, Top, TopAndMedium };
// In play the minimap and, on a touch screen, the touch controls are drawn with the HUD.
enum class Play { No, Yes };

// One row per screen: the scene to open, the steps that bring the screen up, and what is drawn
// over it from outside the UI objects.
struct ScreenCase {
  // Also becomes the test's name, so it must be unique and made of letters, digits or underscores,
  // as GoogleTest requires.
  const char* name;
  int scene;
  Banners banners;
  Play play;
  std::function<void(const Screen&)> bringUp;
};

// Numbers as wide as a long level writes them.
void FillReadouts(const Screen& s) {
  s.Write("Canvas/HUD/Wave/Value", "3/3");
  s.Write("Canvas/HUD/Enemies/Value", "12/22");
  s.Write("Canvas/HUD/Headshots/Value", "10/12");
  s.Write("Canvas/HUD/Time/Value", "12:59");
  s.Write("Canvas/HUD/Ammo/Value", "30/120");
}

// Starts the level through its dialog, then makes the HUD as full as it gets: wide numbers in the
// readouts and every enemy bar on at once, whether or not an enemy would show it.
void InPlay(const Screen& s) {
  s.Click("Canvas/StartDialog/StartButton");
  FillReadouts(s);
  for (platform::Transform* bar : s.Find("Canvas/EnemyBars").transform().children()) bar->gameObject().SetActive(true);
}

void ThreeCamerasPlaced(const Screen& s) {
  InPlay(s);
  // The three cameras are put in hand before the camera control is opened, one for each of the
  // place clicks below.
  game::ToolBelt::Of(s.Player()).cameraInHand = 3;
  s.Click("Canvas/HUD/CameraControlButton");
  for (int i = 0; i < 3; ++i) s.Click("Canvas/HUD/PlaceCameraButton");
}

const ScreenCase kScreens[] = {
    {"PrivacyNotice", 0, Banners::None, Play::No, [](const Screen&) {}},
    {"UpdatePrompt", 0, Banners::None, Play::No, [](const Screen& s) { s.Show("UpdatePrompt/Panel"); }},
    {"RatePrompt", 0, Banners::None, Play::No, [](const Screen& s) { s.Show("RatePrompt/Panel"); }},
    {"WelcomePopup", 1, Banners::Top, Play::No, [](const Screen& s) { s.Show("Canvas/StartPanel"); }},
    {"MainMenu", 1, Banners::Top, Play::No, [](const Screen&) {}},
    {"QuitDialog", 1, Banners::TopAndMedium, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/ExitButton"); }},
    {"RateUsDialog", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/RateUsButton"); }},
    {"MoreGamesFeed", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/MoreGamesButton"); }},
    {"PrivacyDialog", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/AboutButton"); }},
    {"SocialDialog", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/SocialButton"); }},
    {"MenuSettings", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/SettingsButton"); }},
    {"MenuSettingsControls", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/SettingsButton");
       s.Click("DialogCanvas/SettingsPanel/Box/ControlsButton");
     }},
    {"GunShop", 1, Banners::Top, Play::No, [](const Screen& s) { s.Click("Canvas/MainMenu/PlayButton"); }},
    {"GunShopBuyPrompt", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Click("Canvas/GunSelection/Controls/GunButton_2");
       s.Click("Canvas/GunSelection/Controls/Entries/Gun_2/BuyButton");
     }},
    {"GunShopNotEnoughCash", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Show("Canvas/GunSelection/NotEnoughCash");
     }},
    {"GunShopFreeCash", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Click("Canvas/GunSelection/Controls/FreeCashButton");
     }},
    {"GunShopFreeCashNoVideo", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Click("Canvas/GunSelection/Controls/FreeCashButton");
       s.Click("Canvas/GunSelection/FreeCash/Confirmation/ViewAdButton");
       // This case needs no video to be ready. If one were, another box would be open and would be
       // audited under this name, so the case stops instead.
       if (!s.Find("Canvas/GunSelection/FreeCash/NotAvailable").activeInHierarchy()) throw std::runtime_error("a video was ready");
     }},
    {"LevelSelect", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Click("Canvas/GunSelection/Controls/Entries/Gun_1/PlayButton");
     }},
    {"LevelSelectLoading", 1, Banners::Top, Play::No,
     [](const Screen& s) {
       s.Click("Canvas/MainMenu/PlayButton");
       s.Click("Canvas/GunSelection/Controls/Entries/Gun_1/PlayButton");
       // Shown by hand because choosing a level would also start the way into the level scene, and
       // the test still moves the clock on before it audits.
       s.Show("Canvas/LoadingPanel");
     }},
    {"LoadingScreen", 2, Banners::None, Play::No, [](const Screen&) {}},
    {"LevelStart", 3, Banners::Top, Play::No, [](const Screen&) {}},
    {"Hud", 3, Banners::Top, Play::Yes, InPlay},
    {"HudCameraControl", 3, Banners::Top, Play::Yes,
     [](const Screen& s) {
       InPlay(s);
       game::ToolBelt::Of(s.Player()).cameraInHand = 3;
       s.Click("Canvas/HUD/CameraControlButton");
     }},
    {"CameraView", 3, Banners::Top, Play::Yes,
     [](const Screen& s) {
       ThreeCamerasPlaced(s);
       s.Click("Canvas/HUD/LookCamerasButton");
     }},
    {"Pause", 3, Banners::TopAndMedium, Play::No,
     [](const Screen& s) {
       InPlay(s);
       s.Click("Canvas/HUD/PauseButton");
     }},
    {"PauseSettings", 3, Banners::TopAndMedium, Play::No,
     [](const Screen& s) {
       InPlay(s);
       s.Click("Canvas/HUD/PauseButton");
       s.Click("Canvas/PauseDialog/SettingsButton");
     }},
    {"PauseSettingsControls", 3, Banners::TopAndMedium, Play::No,
     [](const Screen& s) {
       InPlay(s);
       s.Click("Canvas/HUD/PauseButton");
       s.Click("Canvas/PauseDialog/SettingsButton");
       s.Click("Canvas/SettingsPanel/Box/ControlsButton");
     }},
    {"LevelLost", 3, Banners::TopAndMedium, Play::No,
     [](const Screen& s) {
       InPlay(s);
       s.Hud().GameOver("You were eaten by the monsters!");
       s.Tick();
     }},
    {"LevelWon", 3, Banners::TopAndMedium, Play::No,
     [](const Screen& s) {
       InPlay(s);
       s.Hud().LevelComplete();
       s.Tick();
       // Written after the dialog has come up and ticked, so the long values replace what the
       // level itself put there.
       s.Write("Canvas/LevelCompleteDialog/Cash", "12500");
       s.Write("Canvas/LevelCompleteDialog/UsedTime", "245 sec");
     }},
};

// The usual window, a large one, a 4:3 one, a phone held upright and the smallest the window may get.
const glm::vec2 kWindows[] = {{1280, 720}, {1920, 1080}, {800, 600}, {720, 1280},
                              {platform::UiLayout::kSmallestWindowWidth, platform::UiLayout::kSmallestWindowHeight}};

// Returns the rectangles of things drawn over the UI that are not among its objects. They are
// computed for the same window as the audit, because the banners depend on its scale and the
// minimap and touch controls on its layout.
std::vector<LayoutAudit::Overlay> Overlays(const ScreenCase& screen, glm::vec2 window) {
  const Banners banners = screen.banners;
  const float scale = platform::UiLayout(window).scale();
  std::vector<LayoutAudit::Overlay> out;
  if (banners != Banners::None) {
    out.push_back({"top banner", platform::AdOverlayLayout::BannerRect(platform::AdSize::SmartBanner,
                                                                       platform::AdPosition::Top, window, scale)});
  }
  if (banners == Banners::TopAndMedium) {
    out.push_back({"medium banner", platform::AdOverlayLayout::BannerRect(platform::AdSize::MediumRectangle,
                                                                          platform::AdPosition::BottomRight, window, scale)});
  }
  if (screen.play == Play::Yes) {
    out.push_back({"minimap", platform::HudOverlay::MinimapRect(platform::UiLayout(window))});
    const platform::TouchLayout touch(window);
    // Takes the box round a circle, which is a little larger than the circle at the corners.
    // Centre (100, 600) with radius 50 gives (50, 550) to (150, 650).
    const auto square = [](const platform::TouchLayout::Circle& circle) {
      return platform::UiRect{circle.centre - circle.radius, circle.centre + circle.radius};
    };
    for (const auto& button : touch.buttons()) out.push_back({"touch " + std::string(button.label), square(button.circle)});
    out.push_back({"touch stick", square(touch.stickRest())});
  }
  return out;
}

class ScreenLayout : public ::testing::TestWithParam<ScreenCase> {
 protected:
  ScreenLayout() {
    scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
    // The welcome popup shows once per run; each case brings it up itself.
    game::LoadingGame_Manager::isDisplayed = true;
    // The physics world belongs to the fixture and the engine is only handed it, so the destructor
    // has to take it out again.
    t.engine.AddSubsystem(physics);
  }
  ~ScreenLayout() override {
    t.engine.RemoveSubsystem(physics);
    game::LoadingGame_Manager::isDisplayed = false;
  }

  testsupport::TestEngine t;
  // Declared after the engine and so destroyed before it; the engine must no longer hold it by
  // then.
  platform::PhysicsWorld physics;
};

TEST_P(ScreenLayout, NothingCoversAControlAndEveryTextFitsAndReadsOnEveryWindow) {
  ASSERT_TRUE(testsupport::LayoutAudit::Font().loaded());
  const ScreenCase& screen = GetParam();
  // Set before the scene opens, so the level starts with this gun already chosen.
  game::PrefsManager::setSelectedGun(1);
  t.OpenGameScene(screen.scene);
  t.Tick(2);
  screen.bringUp(Screen(t));
  // Panels that slide or pop in have settled.
  t.Advance(1.0F);
  for (const glm::vec2 window : kWindows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
    // ADD_FAILURE does not stop the test, so one run lists the faults of all five windows, each
    // with its window size from the trace.
    for (const std::string& fault : LayoutAudit(window).Faults(Overlays(screen, window))) {
      ADD_FAILURE() << fault;
    }
  }
}

// The menu's title and buttons come in with some motion each time it shows: from the first frame
// on, nothing is covered by the banner or another control, whatever the window.
using MenuShowing = ScreenLayout;

// Uses the fixture under another suite name and without a parameter, so the body must not call
// GetParam and builds its own case for the overlays.
TEST_F(MenuShowing, NothingIsCoveredWhileTheMenuComesIn) {
  ASSERT_TRUE(testsupport::LayoutAudit::Font().loaded());
  t.OpenGameScene(1);
  const ScreenCase menu{"MainMenu", 1, Banners::Top, Play::No, [](const Screen&) {}};
  constexpr int kFramesApart = 6;
  // Audits at frames 0, 6, 12 and so on up to 60, which makes 11 moments on 5 windows. The audit
  // comes before the tick, so the first one sees the menu before any frame has run.
  for (int frame = 0; frame <= 60; frame += kFramesApart) {
    for (const glm::vec2 window : kWindows) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " at " + std::to_string(static_cast<int>(window.x)) + "x" +
                   std::to_string(static_cast<int>(window.y)));
      for (const std::string& fault : LayoutAudit(window).Faults(Overlays(menu, window))) ADD_FAILURE() << fault;
    }
    t.Tick(kFramesApart);
  }
}

// Makes one test per row of kScreens and names it after the row, so a failure says which screen it
// is about.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayout, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
