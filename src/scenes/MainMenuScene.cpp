/*
 * Assembles the main menu scene: a map with an orbiting camera behind, and one canvas holding the
 * menu, gun shop, level selection, loading and start panels. Two managers on a separate object
 * receive the panels in their fields and take the button presses. They are created before any
 * panel, because the buttons' handlers capture Refs to them, and those handlers check the Ref
 * before calling. The order of building is also the drawing order, so later panels cover earlier
 * ones.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/Application.h"
#include "platform/kit/Orbit.h"
#include "platform/render/Camera.h"
#include "platform/tween/EaseCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameMap.h"
#include "scenes/GunShopPanel.h"
#include "scenes/IconArt.h"
#include "scenes/LevelSelectPanel.h"
#include "scenes/LoadingPanel.h"
#include "scenes/MenuDialogs.h"
#include "scenes/UiBuilder.h"
#include "shell/EnablerScript.h"
#include "shell/Game_UIManager.h"
#include "shell/LoadingGame_Manager.h"
#include "shell/Loading.h"
#include "shell/Menu_Managerss.h"
#include "shell/RateUsOccasion.h"
#include "shell/SimpleFade.h"
#include "shell/SimpleScale.h"
#include "shell/SoundToggle.h"

namespace scenes {
namespace {

constexpr float kTitleGrowFrom = 0.6F;
constexpr float kMotionSeconds = 0.4F;

using UiRef = platform::Ref<game::Game_UIManager>;
using MenuRef = platform::Ref<game::Menu_Managerss>;

// Turns a member function into a button handler. The Ref is captured by value and tested at each
// press, so a press after the target is gone does nothing.
template <typename T>
std::function<void()> On(platform::Ref<T> target, void (T::*call)()) {
  return [target, call] {
    if (target) (target.get()->*call)();
  };
}

// A handler that switches a dialog on, holding a Ref so that a dialog already destroyed is passed
// over.
std::function<void()> Show(platform::GameObject* dialog) {
  platform::Ref<platform::GameObject> ref(dialog);
  return [ref] {
    if (ref) ref->SetActive(true);
  };
}

// Unlike the shop, level and loading panels, this one is left active, so it greets the player over
// the menu, which shows faintly through the 0.85 alpha.
void BuildStartPanel(platform::GameObject& canvas) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "StartPanel", UiBuilder::Fill(), {0.0F, 0.0F, 0.0F, 0.85F}).gameObject();
  auto& manager = panel.AddComponent<game::LoadingGame_Manager>();
  platform::Ref<game::LoadingGame_Manager> ref(&manager);
  // Everything on one box at the middle, whatever the window's shape.
  const glm::vec2 middle{0.5F, 0.5F};
  UiBuilder::Panel(panel, "Box", UiBuilder::At(middle, {0, 0}, {820, 300}), UiTheme::Role::Box);
  UiBuilder::Label(panel, "Title", UiBuilder::At(middle, {0, 70}, {760, 80}), "Welcome, hunter!", 48);
  UiBuilder::Button(panel, "Play", UiBuilder::At(middle, {-170, -70}, {300, 80}), "Play", [ref] {
    if (ref) ref->btnPlayClick();
  });
  UiBuilder::Button(panel, "Link", UiBuilder::At(middle, {170, -70}, {300, 80}), "More Info", [ref] {
    // The link is read from the settings at the press, not when the panel is built.
    if (ref) ref->OpenLink(platform::Application::Setting("links.start_panel"));
  });
}

// Spreads the buttons evenly with an equal margin at both ends: 4 levels give a step of 1/5 and
// anchors at 0.2, 0.4, 0.6 and 0.8. The + 1 also keeps the division valid for 0 levels, when the
// row stays empty.
void BuildLevelRow(platform::GameObject& mainMenu, game::Menu_Managerss& menu, int levels) {
  platform::GameObject& row =
      UiBuilder::Panel(mainMenu, "LevelRow", UiBuilder::At({0.5F, 0.22F}, {0, 0}, {1200, 110}), {0, 0, 0, 0})
          .gameObject();
  MenuRef ref(&menu);
  const float step = 1.0F / static_cast<float>(levels + 1);
  for (int i = 0; i < levels; ++i) {
    // Labels count from 1, while the name and the index passed to OnClickPlay count from 0.
    auto& button = UiBuilder::Button(row, "Level_" + std::to_string(i),
                                     UiBuilder::At({step * static_cast<float>(i + 1), 0.5F}, {0, 0}, {100, 100}),
                                     std::to_string(i + 1), [ref, i] {
                                       if (ref) ref->OnClickPlay(i);
                                     });
    platform::GameObject& lock =
        UiBuilder::Panel(button.gameObject(), "_lock", UiBuilder::Fill(), UiTheme::Role::Lock).gameObject();
    // In the corner, so the level's number still reads.
    UiBuilder::Icon(lock, "Icon", UiBuilder::At({1.0F, 0.0F}, {-20, 20}, {32, 32}), IconArt::kLock,
                    UiTheme::kIcon);
    // Added in level order, matching the index each button passes to OnClickPlay.
    menu.Levels.emplace_back(&button);
  }
}

platform::GameObject& BuildMainMenuPanel(platform::GameObject& canvas, UiRef ui, game::Menu_Managerss& menu,
                                         const MenuDialogs& dialogs, int levels) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "MainMenu", UiBuilder::Fill(), UiTheme::Role::Backdrop).gameObject();
  MenuRef menuRef(&menu);
  // The title grows in where it stays and the play button fades in each time the menu shows. A
  // title dropping from above would start under the banner on some windows and off the top on others.
  auto& title = UiBuilder::Label(panel, "Title", UiBuilder::At({0.5F, 0.74F}, {0, 0}, {900, 100}),
                                 platform::Application::Setting("app.name", "Monster Hunt"), 64);
  platform::Ref<platform::GameObject> titleRef(&title.gameObject());
  // Puts the title back to 0.6 of its size whenever it is enabled. Without this, a second showing
  // would start at the full size the last growth ended on, and nothing would seem to move.
  title.gameObject().AddComponent<game::EnablerScript>().onEnable = {[titleRef] {
    if (titleRef) titleRef->transform().SetLocalScale(glm::vec3(kTitleGrowFrom));
  }};
  auto& grow = title.gameObject().AddComponent<game::SimpleScale>();
  grow.finalSize = glm::vec3(1.0F);
  grow.time = kMotionSeconds;
  grow.easeType = static_cast<int>(platform::Ease::easeOutQuad);
  auto& play = UiBuilder::Button(panel, "PlayButton", UiBuilder::At({0.5F, 0.55F}, {0, 0}, {360, 90}), "Play",
                                 On(ui, &game::Game_UIManager::OnClickPlay));
  auto& fade = play.gameObject().AddComponent<game::SimpleFade>();
  fade.alphaSizeFrom = 0.2F;
  fade.time = kMotionSeconds;
  fade.easeType = static_cast<int>(platform::Ease::easeOutQuad);
  BuildLevelRow(panel, menu, levels);
  // Both managers hear of the exit, the UI manager first. The second Ref is tested after the first
  // call, so it is skipped if that call removed its target.
  UiBuilder::Button(panel, "ExitButton", UiBuilder::At({0.0F, 1.0F}, {130, -100}, {220, 70}), "Exit", [ui, menuRef] {
    if (ui) ui->OnClickExit();
    if (menuRef) menuRef->OnClickExit();
  });
  UiBuilder::Button(panel, "RateUsButton", UiBuilder::At({0.0F, 0.0F}, {130, 60}, {220, 70}), "Rate Us",
                    On(ui, &game::Game_UIManager::OnClickRateUs));
  UiBuilder::Button(panel, "MoreGamesButton", UiBuilder::At({0.0F, 0.0F}, {370, 60}, {220, 70}), "More Games",
                    On(ui, &game::Game_UIManager::OnClickMoreGames));
  UiBuilder::Button(panel, "StoreButton", UiBuilder::At({0.0F, 0.0F}, {610, 60}, {220, 70}), "Our Games",
                    On(menuRef, &game::Menu_Managerss::Moregames));
  UiBuilder::Button(panel, "PrivacyButton", UiBuilder::At({1.0F, 0.0F}, {-370, 60}, {220, 70}), "Privacy",
                    On(ui, &game::Game_UIManager::OnClickPrivacyPolicy));
  UiBuilder::Button(panel, "AboutButton", UiBuilder::At({1.0F, 0.0F}, {-130, 60}, {220, 70}), "About",
                    Show(dialogs.privacy));
  // In the top row, between Exit and Follow Us.
  UiBuilder::Button(panel, "SettingsButton", UiBuilder::At({0.0F, 1.0F}, {370, -100}, {220, 70}), "Settings",
                    Show(dialogs.settings));
  UiBuilder::Button(panel, "SocialButton", UiBuilder::At({1.0F, 1.0F}, {-370, -100}, {220, 70}), "Follow Us",
                    Show(dialogs.social));
  // The toggle has to exist before its button, whose handler needs a Ref to it; the button's text
  // is then given back to the toggle as its label. This relies on the button having a child named
  // "Text" with a Text component, as neither lookup is checked.
  auto& sound = panel.AddComponent<game::SoundToggle>();
  platform::Ref<game::SoundToggle> soundRef(&sound);
  sound.label = UiBuilder::Button(panel, "SoundButton", UiBuilder::At({1.0F, 1.0F}, {-130, -100}, {220, 70}), "Sound",
                                   On(soundRef, &game::SoundToggle::Toggle))
                     .gameObject()
                     .Find("Text")
                     ->GetComponent<platform::Text>();
  return panel;
}

// The hunting grounds behind the menu, seen from a camera flying slowly round them.
void BuildBackdrop() {
  GameMap::Build();
  platform::GameObject& view = *platform::GameObject::Create("MenuCamera");
  view.SetTag("MainCamera");
  view.AddComponent<platform::Camera>().fieldOfView = 50.0F;
  auto& orbit = view.AddComponent<platform::Orbit>();
  orbit.radius = 75.0F;
  // Measured from the ground at the map's centre, so raising the terrain there lifts the camera
  // too: ground at 3 puts it at 25.
  orbit.height = GameMap::HeightAt(0.0F, 0.0F) + 22.0F;
  orbit.lookHeight = 6.0F;
  // A full turn takes 360 / 3 = 120 seconds.
  orbit.degreesPerSecond = 3.0F;
}

}  // namespace

void BuildMainMenuScene() {
  BuildBackdrop();
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  // Kept apart from the canvas, so switching panels on and off never disables the managers.
  platform::GameObject& logic = *platform::GameObject::Create("MenuManager");
  auto& ui = logic.AddComponent<game::Game_UIManager>();
  auto& menu = logic.AddComponent<game::Menu_Managerss>();
  logic.AddComponent<game::RateUsOccasion>();
  UiRef uiRef(&ui);
  MenuRef menuRef(&menu);
  ui.mainCanvas = &canvas.AddComponent<platform::CanvasGroup>();

  // Needed before the menu panel, whose About, Settings and Follow Us buttons capture these
  // dialogs.
  const MenuDialogs dialogs = BuildMenuDialogs(ui, menu);
  // The same list the level panel loads, so an index means the same level in the menu's row and
  // there.
  const int levels = static_cast<int>(GameContent::LoadLevels().size());
  ui.mainMenu = &BuildMainMenuPanel(canvas, uiRef, menu, dialogs, levels);
  // A quick way into the current level beside the full path through the shop.
  UiBuilder::Button(canvas, "PlayButton", UiBuilder::At({0.5F, 0.42F}, {0, 0}, {360, 80}), "Continue", [menuRef] {
    // This button is a child of the canvas, not of the menu panel, so hiding the menu does not
    // hide it; the full-screen panels built below cover it instead. It shares the name PlayButton
    // with the menu's own, and the two differ by path.
    if (!menuRef) return;
    // Read ahead of the seeding, so the level opened is the one stored before the seeding ran.
    const int level = game::PrefsManager::getCurrentLevel();
    // The same first-run seeding the shop runs, so a later visit to the shop never resets progress.
    game::PrefsManager::SeedFirstRun();
    menuRef->OnClickPlay(level);
  });
  ui.gunSelection = &BuildGunShopPanel(canvas, {On(uiRef, &game::Game_UIManager::OnClickGunSelectionBack),
                                                On(uiRef, &game::Game_UIManager::OnClickGunSelectionPlay)});
  ui.levelsSelection =
      &BuildLevelSelectPanel(canvas, {On(uiRef, &game::Game_UIManager::OnClickBack), On(uiRef, &game::Game_UIManager::loadingOn)});
  // Set after the callbacks that use loadingOn are made, which is fine because they run on a
  // press, once the scene is built.
  ui.loading = &BuildLoadingPanel(canvas).gameObject();
  // Last, so it is drawn over everything else on this canvas.
  BuildStartPanel(canvas);
}

}  // namespace scenes
