/*
 * Lays out a full-screen grid of level buttons, five to a row, one for each recipe GameContent
 * loads. Every button's object also carries a Game_ManagerssL, and the labels, stars and lock made
 * around it are stored in that component's fields, so the layout lives here and the level's state
 * and loading live there. A press runs the caller's loadingOn and then the component's loadLevel.
 * The panel is handed back switched off, and whoever receives it decides when it shows.
 */
#include "scenes/LevelSelectPanel.h"

#include <string>

#include "levels/Game_ManagerssL.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/IconArt.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

constexpr int kStars = 3;
constexpr int kColumns = 5;

// levelNo counts from 0 and fills rows left to right. Level 7 gets column 2 and row 1, so x = -480
// + 480 = 0 and y = 60 - 220 = -160. The five columns run from -480 to 480, centred on the panel;
// the 240 by 220 step leaves gaps of 40 and 30 between the 200 by 190 buttons.
void BuildLevelButton(platform::GameObject& parent, int levelNo, const LevelSelectActions& actions) {
  const int column = levelNo % kColumns;
  const int row = levelNo / kColumns;
  const glm::vec2 position{-480.0F + 240.0F * static_cast<float>(column), 60.0F - 220.0F * static_cast<float>(row)};
  // Made without a handler, because the component the press must reach is added to this button's
  // own object; the listener follows at the end.
  auto& button = UiBuilder::Button(parent, "Level_" + std::to_string(levelNo),
                                   UiBuilder::At({0.5F, 0.5F}, position, {200, 190}), "", {});
  platform::GameObject& object = button.gameObject();
  auto& level = object.AddComponent<game::Game_ManagerssL>();
  level.levelNo = levelNo;
  level.levelTxt = &UiBuilder::Label(object, "Number", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {180, 70}), "", 48);
  level.levelTimeText = &UiBuilder::Label(object, "Time", UiBuilder::At({0.5F, 0.15F}, {0, 0}, {180, 40}), "--:--", 25);
  platform::GameObject& stars =
      UiBuilder::Panel(object, "Stars", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {180, 48}), UiTheme::Role::Badge).gameObject();
  for (int i = 0; i < kStars; ++i) {
    const UiBuilder::Place slot = UiBuilder::At({0.5F, 0.5F}, {-50.0F + 50.0F * static_cast<float>(i), 0}, {42, 42});
    // An unlit star under each, so a level won with fewer stars shows the ones missing.
    UiBuilder::Icon(stars, "Slot_" + std::to_string(i), slot, IconArt::kStar, UiTheme::kUnlit);
    auto& star = UiBuilder::Icon(stars, "Star_" + std::to_string(i), slot, IconArt::kStar, UiTheme::kGold);
    // Hidden gold lets the unlit star in the same slot show through. The list is filled left to
    // right.
    star.gameObject().SetActive(false);
    level.star.emplace_back(&star.gameObject());
  }
  // Unlit until a win is stored; a locked level keeps them so.
  stars.SetActive(false);
  level.starPanel = &stars;
  // Made after the number, time and stars so that it covers them, and left active: the button
  // looks locked until levelLock is switched off.
  platform::GameObject& lock = UiBuilder::Panel(object, "Lock", UiBuilder::Fill(), UiTheme::Role::Lock).gameObject();
  UiBuilder::Icon(lock, "Icon", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {72, 72}), IconArt::kLock, UiTheme::kIcon);
  level.levelLock = &lock;
  platform::Ref<game::Game_ManagerssL> ref(&level);
  // Copied, since the listener outlives this call and the caller's actions may be a temporary.
  const auto loadingOn = actions.loadingOn;
  button.AddListener([ref, loadingOn] {
    if (!ref) return;
    // Runs first so the loading panel can be up before the load begins; an empty function is
    // skipped.
    if (loadingOn) loadingOn();
    ref->loadLevel();
  });
}

}  // namespace

platform::GameObject& BuildLevelSelectPanel(platform::GameObject& canvas, const LevelSelectActions& actions) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "LevelSelection", UiBuilder::Fill(), UiTheme::Role::Screen).gameObject();
  UiBuilder::Label(panel, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -100}, {800, 70}), "Select Level", 52);
  UiBuilder::Button(panel, "BackButton", UiBuilder::At({0.0F, 0.0F}, {140, 60}, {240, 80}), "Back", actions.back);
  platform::GameObject& levels = UiBuilder::Panel(panel, "Levels", UiBuilder::Fill(), {0, 0, 0, 0}).gameObject();
  // Just the number of recipes matters here: the index becomes levelNo. With no recipes the panel
  // still has its title and Back button.
  const auto recipes = GameContent::LoadLevels();
  for (int i = 0; i < static_cast<int>(recipes.size()); ++i) BuildLevelButton(levels, i, actions);
  panel.SetActive(false);
  return panel;
}

}  // namespace scenes
