/*
 * Opens the whole game scene on a test engine for a chosen level and gun, then checks what the
 * player meets there: navigation, carried guns, HUD, dialogs and the edge of the map. Objects are
 * found by their path in the scene and driven by button clicks, key presses or direct calls on the
 * HUD controller. Time is then ticked or advanced so the scene can react before anything is read.
 * Tests that need a running level start it first, since the scene opens on its start dialog. The
 * layout tests collect the rects of a shown dialog and compare the gaps between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "levels/GamePenals_controler.h"
#include "levels/Level_managerss.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiLayout.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameMap.h"
#include "support/GameSceneRig.h"
#include "support/TestEngine.h"

namespace {

// The level with the first gun unless a test picks another (and the guns the player owns).
struct GameScene : testsupport::GameSceneRig {
  explicit GameScene(int level, int gun = 1, const std::vector<int>& owned = {}) : GameSceneRig(level, gun, owned) {}
};

TEST(GameScene, TheMapsNavigationMeshGoesRoundItsTreesAndIsReusedWhenTheSceneOpensAgain) {
  GameScene scene(0);
  platform::NavMeshSurface* surface = platform::NavMeshSurface::Active();
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(surface->navMesh(), nullptr);
  const platform::GameObject* tree = scene.t.engine.FindPath("Enviroment/Props/Tree_0");
  ASSERT_NE(tree, nullptr);
  // The tree's own position must be off the mesh, which shows that the mesh was cut round the
  // trunk and not laid over the whole ground.
  EXPECT_FALSE(surface->navMesh()->IsOnMesh(tree->transform().position()));
  // Counted after the first opening, so only a build caused by opening the scene again can change
  // it.
  const int built = platform::NavMeshCache::Instance().buildCount();
  scene.t.OpenGameScene(3);
  scene.t.Tick(2);
  EXPECT_EQ(platform::NavMeshCache::Instance().buildCount(), built);
  // The surface is asked for again because the one fetched above belongs to the scene opened
  // before.
  ASSERT_NE(platform::NavMeshSurface::Active(), nullptr);
  EXPECT_NE(platform::NavMeshSurface::Active()->navMesh(), nullptr);
}

TEST(GameScene, HoldsTheMapThePlayerWithTheChosenGunTheHudAndTheStoredLevel) {
  GameScene scene(2, 0, {0});
  platform::GameObject* terrain = scene.t.engine.FindPath("Enviroment/Scene_03_Terrain");
  ASSERT_NE(terrain, nullptr);
  EXPECT_NE(terrain->GetComponent<platform::TerrainCollider>(), nullptr);
  EXPECT_TRUE(scene.t.engine.FindPath("Enviroment/RadarVolume")->CompareTag("Radar"));
  platform::GameObject* player = scene.t.engine.FindPath("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->CompareTag("Player"));
  const auto guns = scenes::GameContent::LoadGuns();
  EXPECT_EQ(player->GetComponent<platform::PlayerController>()->weapons()->current().name, guns[0].name);
  ASSERT_NE(game::Level_managerss::instence, nullptr);
  EXPECT_EQ(game::Level_managerss::instence->currentLevelIndex(), 2);
  // The levels sit side by side under one parent, so activeSelf tells which one was switched on.
  EXPECT_TRUE(scene.t.engine.FindPath("Levels/Level_2")->activeSelf());
  EXPECT_FALSE(scene.t.engine.FindPath("Levels/Level_1")->activeSelf());
  EXPECT_TRUE(scene.t.engine.FindPath("Canvas/StartDialog")->activeInHierarchy());
  EXPECT_EQ(scene.t.engine.FindPath("Levels/Level_2/Wave_0/Monster_0")->tag(), "NPC");
}

// The shop keeps a gun the player only looked at as the selected one; the level must not hand it over.
TEST(GameScene, AGunLeftSelectedInTheShopIsInHandOnlyWhenOwned) {
  // selected and inHand are indices into the loaded guns. Guns 1 and 3 are bought in each case,
  // and ownedSelected adds the selected one to them.
  struct Case {
    int selected;
    bool ownedSelected;
    int inHand;
  };
  // Gun 5 selected but not bought gives gun 1; once bought, it is in hand itself. Gun 0 is not
  // owned here either, so it also gives way to gun 1: being first in the data does not make it
  // free.
  for (const Case c : {Case{5, false, 1}, Case{5, true, 5}, Case{0, false, 1}}) {
    SCOPED_TRACE(c.selected);
    std::vector<int> bought{1, 3};
    if (c.ownedSelected) bought.push_back(c.selected);
    GameScene scene(0, c.selected, bought);
    const auto guns = scenes::GameContent::LoadGuns();
    // The cases index the guns up to 5, so a shorter list has to stop the test here.
    ASSERT_GE(guns.size(), 6U);
    const auto* player = scene.t.engine.FindPath("Player")->GetComponent<platform::PlayerController>();
    const platform::WeaponRack& rack = *player->weapons();
    EXPECT_EQ(rack.current().name, guns[static_cast<std::size_t>(c.inHand)].name);
    std::vector<std::string> carried;
    // Slot 0 is the empty hand and not a gun, so the carried guns are counted from slot 1.
    for (std::size_t slot = 1; slot < rack.weapons.size(); ++slot) carried.push_back(rack.weapons[slot].name);
    std::vector<std::string> owned{guns[1].name, guns[3].name};
    if (c.ownedSelected) owned.push_back(guns[static_cast<std::size_t>(c.selected)].name);
    // Only which guns are carried matters, not their slots, so both lists are sorted before they
    // are compared. With gun 5 bought the expected set is guns 1, 3 and 5.
    std::sort(carried.begin(), carried.end());
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(carried, owned);
  }
}

TEST(GameScene, FirstLevelCanBeStartedFromItsDialog) {
  GameScene scene(0);
  auto* hud = game::GamePenals_controler::Instence();
  ASSERT_NE(hud, nullptr);
  hud->OnCLickLevelStart();
  scene.t.Advance(1.0F);
  EXPECT_EQ(game::Level_managerss::instence->levelsTime, 148);
}

// The HUD's stars are star shapes: gold for those still to be won, an unlit one where a star was lost.
TEST(GameScene, TheHudShowsStarsStillToWinInGoldAndLostOnesUnlit) {
  GameScene scene(0);
  game::GamePenals_controler::Instence()->OnCLickLevelStart();
  // Set after the level has started, so that the start cannot put its own number of stars over it.
  // The half second that follows gives the HUD time to show the change.
  game::Level_managerss::instence->levelsStar = 1;
  scene.t.Advance(0.5F);
  const auto at = [&scene](const std::string& name) { return scene.t.engine.FindPath("Canvas/HUD/Stars/" + name); };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::string index = std::to_string(i);
    ASSERT_NE(at("Star_" + index), nullptr);
    ASSERT_NE(at("Slot_" + index), nullptr);
    // With one star left, Star_0 shows while Star_1 and Star_2 are hidden. The slots stay on for
    // all three, so a lost star uncovers the unlit one in its place.
    EXPECT_EQ(at("Star_" + index)->activeInHierarchy(), i < 1);
    EXPECT_TRUE(at("Slot_" + index)->activeInHierarchy());
    for (const char* part : {"Star_", "Slot_"}) {
      const auto* image = at(part + index)->GetComponent<platform::Image>();
      ASSERT_TRUE(image != nullptr && image->sprite != nullptr);
      EXPECT_EQ(image->sprite->name(), "Star");
    }
  }
}

TEST(GameScene, ThePauseDialogOpensTheSettingsOverItAndBackReturnsToIt) {
  GameScene scene(0);
  // Ticks after the click so that panels opened or closed by it are settled before the next path
  // is used. The result is the button's own answer, so a click that is refused fails the test at
  // that step.
  auto click = [&scene](const char* path) {
    const bool clicked = scene.t.engine.FindPath(path)->GetComponent<platform::Button>()->Click();
    scene.t.Tick();
    return clicked;
  };
  ASSERT_TRUE(click("Canvas/HUD/PauseButton"));
  ASSERT_TRUE(click("Canvas/PauseDialog/SettingsButton"));
  EXPECT_TRUE(scene.t.engine.FindPath("Canvas/SettingsPanel")->activeInHierarchy());
  ASSERT_TRUE(click("Canvas/SettingsPanel/Box/VolumeDown"));
  // The new volume has to be stored as soon as the button is clicked, while the settings are still
  // open.
  EXPECT_EQ(scene.t.prefs.GetInt("hunt.settings.master_volume_percent"), 90);
  ASSERT_TRUE(click("Canvas/SettingsPanel/Box/BackButton"));
  EXPECT_FALSE(scene.t.engine.FindPath("Canvas/SettingsPanel")->activeInHierarchy());
  EXPECT_TRUE(scene.t.engine.FindPath("Canvas/PauseDialog")->activeInHierarchy());
}

// The win dialog laid out on the window: the gap between the last result and
// the buttons under it, and the room left under those buttons.
// Where `path` is laid out among `elements`; empty when it is not shown.
platform::UiRect RectOf(GameScene& scene, const std::vector<platform::UiLayout::Element>& elements, const char* path) {
  const platform::GameObject* object = scene.t.engine.FindPath(path);
  const auto found = std::find_if(elements.begin(), elements.end(), [object](const auto& e) { return e.object == object; });
  // A hidden element gives no usable position, so callers must check that it is shown before they
  // measure from it.
  return found == elements.end() ? platform::UiRect{} : found->rect;
}

struct WinButtons {
  float aboveButtons;
  float belowButtons;
  bool nextShown;
};

// Starts the level through its dialog, then declares it complete without a hunt. The tick after
// LevelComplete has to come before Collect, which takes the layout as it stands at that moment.
WinButtons WinDialogOf(GameScene& scene) {
  scene.t.engine.FindPath("Canvas/StartDialog/StartButton")->GetComponent<platform::Button>()->Click();
  scene.t.Tick();
  game::GamePenals_controler::Instence()->LevelComplete();
  scene.t.Tick();
  const auto elements = platform::UiLayout({1280, 720}).Collect();
  const auto rect = [&](const char* path) { return RectOf(scene, elements, path); };
  const platform::UiRect box = rect("Canvas/LevelCompleteDialog/Box");
  const platform::UiRect time = rect("Canvas/LevelCompleteDialog/UsedTime");
  const platform::UiRect next = rect("Canvas/LevelCompleteDialog/NextButton");
  const platform::UiRect replay = rect("Canvas/LevelCompleteDialog/ReplayButton");
  // Replay and Home share one row, so Replay's rect can stand for both in the gaps below.
  EXPECT_EQ(rect("Canvas/LevelCompleteDialog/HomeButton").min.y, replay.min.y);
  const bool nextShown = scene.t.engine.FindPath("Canvas/LevelCompleteDialog/NextButton")->activeInHierarchy();
  // Without Next the row of Replay and Home is the first one, and the gap has to be measured to
  // that row, since a hidden Next has an empty rect.
  const float firstButtonTop = nextShown ? next.min.y : replay.min.y;
  return {firstButtonTop - time.max.y, box.max.y - replay.max.y, nextShown};
}

TEST(GameScene, TheLastLevelsWinDialogHasNoHoleWhereNextLevelWas) {
  WinButtons first{};
  {
    // The inner block ends the first scene before the last level opens, so the HUD and the level
    // manager, both reached through statics, belong to one scene at a time. Only the plain numbers
    // in first outlive it.
    GameScene scene(0);
    first = WinDialogOf(scene);
  }
  GameScene scene(9);
  const WinButtons last = WinDialogOf(scene);
  // The first level is the control: Next must show there, or its absence on level 9 would prove
  // nothing.
  ASSERT_TRUE(first.nextShown);
  ASSERT_FALSE(last.nextShown);
  // Replay and Home sit in the middle of the room the results leave.
  EXPECT_NEAR(last.aboveButtons, last.belowButtons, 4.0F);
}

// A loss with nothing left to kill offers no Continue: Replay and Home move up into the middle of the
// room under the message instead of leaving a hole where Continue was.
TEST(GameScene, ALossWithoutContinueHasNoHoleWhereContinueWas) {
  GameScene scene(0);
  scene.t.engine.FindPath("Canvas/StartDialog/StartButton")->GetComponent<platform::Button>()->Click();
  scene.t.Tick();
  // The false is what withholds Continue; the assertion below makes sure of it before the gaps are
  // measured.
  game::GamePenals_controler::Instence()->GameOver("Take 1 Enemy With Headshot", false);
  scene.t.Tick();
  const auto elements = platform::UiLayout({1280, 720}).Collect();
  const auto rect = [&](const char* path) { return RectOf(scene, elements, path); };
  ASSERT_FALSE(scene.t.engine.FindPath("Canvas/GameOverDialog/ContinueButton")->activeInHierarchy());
  const platform::UiRect box = rect("Canvas/GameOverDialog/Box");
  const platform::UiRect message = rect("Canvas/GameOverDialog/Message");
  const platform::UiRect replay = rect("Canvas/GameOverDialog/ReplayButton");
  EXPECT_EQ(rect("Canvas/GameOverDialog/HomeButton").min.y, replay.min.y);
  // Equal gaps above and below mean the row is centred. The 4 allows for rounding in the layout,
  // far less than the height of a missing button.
  EXPECT_NEAR(replay.min.y - message.max.y, box.max.y - replay.max.y, 4.0F);
}

// Running at the hills round the map, over them and on: the player stops at the map's rim, on its ground.
TEST(GameScene, ThePlayerCannotRunOffTheMap) {
  GameScene scene(0);
  game::GamePenals_controler::Instence()->OnCLickLevelStart();
  auto* player = scene.t.engine.FindPath("Player")->GetComponent<platform::PlayerController>();
  // The map is centred on the origin, so its sides lie this far out along x and z.
  const float half = scenes::GameMap::kSize * 0.5F;
  for (const float yaw : {0.0F, 90.0F, 180.0F, 270.0F}) {
    // Each heading starts again from the middle, one unit above the ground so that the player
    // drops onto it and does not begin inside it.
    player->transform().SetPosition({0.0F, scenes::GameMap::HeightAt(0.0F, 0.0F) + 1.0F, 0.0F});
    player->SetLook(yaw, 0.0F);
    platform::Input::Press(platform::KeyCode::W);
    platform::Input::Press(platform::KeyCode::LeftShift);
    // The keys stay down for the whole 25 seconds, long enough to get from the middle to the rim
    // and go on pushing against it.
    scene.t.Advance(25.0F);
    platform::Input::Release(platform::KeyCode::W);
    platform::Input::Release(platform::KeyCode::LeftShift);
    scene.t.Tick();
    const glm::vec3 at = player->transform().position();
    SCOPED_TRACE(yaw);
    // The larger of the two distances is how near the player is to a side of the square map: at
    // (3, -80) it is 80, whichever way the run went.
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), half - 1.0F);
    EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), half - 10.0F);  // it did reach the rim
    // Compared with the ground at the place reached, so a player who fell through or climbed the
    // walls is caught as well.
    EXPECT_NEAR(at.y, scenes::GameMap::HeightAt(at.x, at.z), 2.0F);
  }
}

// The rim's walls only keep walkers on the map: a shot past the hills flies on and strikes nothing.
TEST(GameScene, ShotsPassThroughTheWallsAtTheMapsRim) {
  GameScene scene(0, 1);  // the rifle: it reaches past the rim from where the player stands
  game::GamePenals_controler::Instence()->OnCLickLevelStart();
  auto* player = scene.t.engine.FindPath("Player")->GetComponent<platform::PlayerController>();
  platform::WeaponRack& rack = *player->weapons();
  const float half = scenes::GameMap::kSize * 0.5F;
  const platform::GameObject* rim = scene.t.engine.FindPath("MapRim");
  ASSERT_NE(rim, nullptr);
  for (const float yaw : {0.0F, 90.0F, 180.0F, 270.0F}) {
    SCOPED_TRACE(yaw);
    // Just inside the rim, looking at it over the hills.
    const float rad = glm::radians(yaw);
    // Yaw 0 gives (0, 1), which is along +z, and yaw 90 gives (1, 0), along +x. The y of these
    // flat vectors holds the world's z.
    const glm::vec2 toRim(std::sin(rad), std::cos(rad));
    const glm::vec2 at = toRim * (half - 20.0F);
    player->transform().SetPosition({at.x, scenes::GameMap::HeightAt(at.x, at.y) + 0.1F, at.y});
    player->SetLook(yaw, 25.0F);
    // Gives the player time to settle on the ground after being moved, and the gun to follow the
    // new look.
    scene.t.Tick(60);
    const glm::vec3 ahead = rack.transform().forward();
    // Looking up by 25 degrees leaves a flat part of about cos 25 = 0.91 when the gun faces the
    // rim, and about 0 when it faces along it, so 0.8 tells the two apart.
    ASSERT_GT(glm::dot(glm::vec2(ahead.x, ahead.z), toRim), 0.8F) << "looks at the rim";
    ASSERT_TRUE(rack.Fire());
    // A hit alone is no failure, since something else may stand in the way. Only an object under
    // the MapRim root is forbidden, which is why the root of what was struck is compared.
    if (rack.lastShotHit()) {
      platform::GameObject& struck = rack.lastHit().collider->gameObject();
      EXPECT_NE(&struck.transform().root().gameObject(), rim) << "struck the rim's " << struck.name();
    }
  }
}

}  // namespace
