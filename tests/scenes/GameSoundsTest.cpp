/*
 * Causes one game event at a time in a started level and reads the log of one-shot sounds to see
 * that the right clip was played. StartedLevel opens and starts the level, then empties the log; a
 * small function makes the event happen; the parameterised test then looks for the clip and for a
 * recipe behind each sound heard. The log and the input are shared by the whole process, so they
 * are cleared around each level. Further tests count repeats, compare the guns' recipes, check the
 * shop's sound setting and follow the damage direction shown on the HUD.
 */
#include "scenes/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "hunting/DropMeat.h"
#include "hunting/ToolBelt.h"
#include "hunting/TrapSetUp.h"
#include "levels/GamePenals_controler.h"
#include "levels/Level_managerss.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/HudOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "support/TestEngine.h"

namespace {

using scenes::GameSounds;

// The first level, started, with the first gun in hand.
struct StartedLevel {
  testsupport::TestEngine t;
  // Declared after the engine and so destroyed before it, which is why the destructor takes it out
  // of the engine first.
  platform::PhysicsWorld physics;
  StartedLevel() {
    scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
    t.engine.AddSubsystem(physics);
    // The level and gun are stored before the scene opens, because the scene is built from them.
    game::PrefsManager::setCurrentLevel(0);
    game::PrefsManager::setSelectedGun(0);
    game::PrefsManager::setGunStatus(0, game::PrefsManager::unLocked);
    t.OpenGameScene(3);
    t.Tick(2);
    game::GamePenals_controler::Instence()->OnCLickLevelStart();
    t.Advance(1.0F);
    // Sounds made while the scene opened and the level started must not count for the event under
    // test.
    platform::OneShotLog::Clear();
  }
  ~StartedLevel() {
    // Held keys are global, so a test that stops with one still down would move the player in the
    // next test.
    platform::Input::Reset();
    t.engine.RemoveSubsystem(physics);
  }
  // The engine is handed this object's own physics member, so a copy would not be registered and
  // would still try to remove itself.
  StartedLevel(const StartedLevel&) = delete;
  StartedLevel& operator=(const StartedLevel&) = delete;

  platform::PlayerController& player() const {
    return *t.engine.FindPath("Player")->GetComponent<platform::PlayerController>();
  }
  platform::WeaponRack& rack() const { return *player().weapons(); }
  platform::NpcAgent& monster() const {
    return *t.engine.FindPath("Levels/Level_0/Wave_0/Monster_0")->GetComponent<platform::NpcAgent>();
  }
  bool Click(const char* path) {
    const bool clicked = t.engine.FindPath(path)->GetComponent<platform::Button>()->Click();
    t.Tick();
    return clicked;
  }
};

struct SoundCase {
  const char* what;
  std::function<std::string()> clip;  // the clip expected (asked after the scene is built)
  std::function<void(StartedLevel&)> act;
};

// A failed ASSERT only leaves this helper and not the test that called it, so the caller goes on
// and fails on the missing clip too.
void Fire(StartedLevel& level) { ASSERT_TRUE(level.rack().Fire()); }

void Walk(StartedLevel& level, bool running) {
  platform::Input::Press(platform::KeyCode::W);
  if (running) platform::Input::Press(platform::KeyCode::LeftShift);
  level.t.Advance(1.0F);
  platform::Input::Release(platform::KeyCode::W);
  platform::Input::Release(platform::KeyCode::LeftShift);
}

// Magazine and reserve are both emptied, so there is nothing to shoot and nothing to reload with.
// The result of Fire is ignored, since no shot is expected.
void EmptyTheGun(StartedLevel& level) {
  level.rack().current().ammoInMagazine = 0;
  level.rack().current().reserveAmmo = 0;
  level.rack().Fire();
}

// One shot is fired first so that the magazine has a round missing when the reload is asked for.
void Reload(StartedLevel& level) {
  Fire(level);
  level.t.Tick();
  level.rack().Reload();
}

// Calm first (unseen, the player cannot set it off by chance), then set on the player.
void HuntThePlayer(StartedLevel& level) {
  // The player has to outlive the hunt, as a death would end the level and add sounds of its own.
  level.player().invulnerable = true;
  level.player().invisible = true;
  level.monster().huntPlayer = false;
  level.t.Tick();
  // The tick above lets the monster take in that it is calm. Anything it has played up to then is
  // dropped, so a roar counted later comes from the hunt that starts on the next line.
  platform::OneShotLog::Clear();
  level.monster().huntPlayer = true;
  level.t.Advance(0.5F);
}

void AttackThePlayer(StartedLevel& level) {
  level.player().invulnerable = true;
  platform::NpcAgent& monster = level.monster();
  // One unit away puts the monster within reach at once, so half a second is enough for an attack
  // without any walking.
  monster.transform().SetPosition(level.player().transform().position() + glm::vec3(0.0F, 0.0F, 1.0F));
  monster.huntPlayer = true;
  level.t.Advance(0.5F);
}

// A damage of 1 leaves the monster alive, so this is heard as a hurt; the 10000 in Kill is meant
// to exceed any health it has.
void Wound(StartedLevel& level) { level.monster().health()->ApplyDamage(1.0F, {0, 0, 1}, {}, nullptr, true, false); }

void Kill(StartedLevel& level) { level.monster().health()->ApplyDamage(10000.0F, {0, 0, 1}, {}, nullptr, true, false); }

void HurtThePlayer(StartedLevel& level) { level.player().ApplyDamage(5.0F, &level.monster()); }

// A trap placed from the HUD, and the monster walked into it.
void SnapATrap(StartedLevel& level) {
  // The button needs a trap in hand to place.
  game::ToolBelt::Of(level.player()).trapsInHand = 1;
  ASSERT_TRUE(level.Click("Canvas/HUD/TrapButton"));
  level.t.Tick();
  platform::GameObject* trap = nullptr;
  // The trap is created during play, so it is found by its component and not by a path known
  // beforehand.
  platform::Object::VisitLoadedComponents(false, [&trap](platform::Component& component) {
    auto* setUp = dynamic_cast<game::TrapSetUp*>(&component);
    if (setUp != nullptr) trap = &setUp->gameObject();
    return setUp != nullptr;
  });
  ASSERT_NE(trap, nullptr);
  // Moved straight onto the trap, so the test does not depend on where the monster would have
  // walked.
  level.monster().transform().SetPosition(trap->transform().position());
  level.t.Advance(0.2F);
}

void DropMeat(StartedLevel& level) {
  game::ToolBelt::Of(level.player()).meatInHand = 1;
  // In this namespace the plain name DropMeat is this function, so the component has to be written
  // as game::DropMeat.
  level.player().gameObject().GetComponent<game::DropMeat>()->PlaceMeat();
}

void LoseTheLevel(StartedLevel& level) {
  game::Level_managerss::instence->LevelFaild();
  level.t.Advance(1.0F);
}

void WinTheLevel(StartedLevel& level) {
  // The wave's three monsters die one tick apart, so the level sees each death by itself. The two
  // seconds after the loop leave time for the win to be declared and its sound played.
  for (const char* monster : {"Monster_0", "Monster_1", "Monster_2"}) {
    platform::GameObject* body = level.t.engine.FindPath(std::string("Levels/Level_0/Wave_0/") + monster);
    ASSERT_NE(body, nullptr) << monster;
    body->GetComponent<platform::CharacterHealth>()->ApplyDamage(10000.0F, {0, 0, 1}, {}, nullptr, true, false);
    level.t.Tick();
  }
  level.t.Advance(2.0F);
}

void ClickPause(StartedLevel& level) { ASSERT_TRUE(level.Click("Canvas/HUD/PauseButton")); }

// Reads the guns' data, so it can run only once StartedLevel has set the data directory. That is
// why the cases hold functions: they are created before any level exists.
std::string GunShot() { return GameSounds::ShotName(scenes::GameContent::LoadGuns()[0].name); }
// Keeps only the pointer, so the name must last as long as the test cases do; the constants of
// GameSounds do.
std::function<std::string()> Named(const char* name) {
  return [name] { return std::string(name); };
}

class GameSoundsPlayed : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GameSoundsPlayed, WhereTheyBelongWithARecipeOfTheirOwn) {
  StartedLevel level;
  GetParam().act(level);
  const std::string clip = GetParam().clip();
  // At least once and not exactly once, because a second of walking plays several steps.
  EXPECT_GE(platform::OneShotLog::Count(clip), 1) << GetParam().what;
  // Everything heard has its own recipe: nothing falls back to the synth's plain blip.
  const platform::SoundRecipes recipes = GameSounds::Recipes(scenes::GameContent::LoadGuns());
  for (const platform::PlayedSound& played : platform::OneShotLog::Played()) {
    EXPECT_TRUE(recipes.contains(played.clip)) << played.clip << " has no recipe";
  }
}

// Walking and running expect the same clip here; their difference in pace is checked by the next
// test.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSoundsPlayed,
    ::testing::Values(SoundCase{"shot", GunShot, Fire},
                      SoundCase{"empty click", Named(GameSounds::kEmptyClick), EmptyTheGun},
                      SoundCase{"reload", Named(GameSounds::kReload), Reload},
                      SoundCase{"walking", Named(GameSounds::kFootstep), [](StartedLevel& l) { Walk(l, false); }},
                      SoundCase{"running", Named(GameSounds::kFootstep), [](StartedLevel& l) { Walk(l, true); }},
                      SoundCase{"roar", Named(GameSounds::kMonsterRoar), HuntThePlayer},
                      SoundCase{"attack", Named(GameSounds::kMonsterAttack), AttackThePlayer},
                      SoundCase{"monster hurt", Named(GameSounds::kMonsterHurt), Wound},
                      SoundCase{"kill", Named(GameSounds::kKill), Kill},
                      SoundCase{"player hurt", Named(GameSounds::kPlayerHurt), HurtThePlayer},
                      SoundCase{"trap snap", Named(GameSounds::kTrapSnap), SnapATrap},
                      SoundCase{"meat drop", Named(GameSounds::kMeatDrop), DropMeat},
                      SoundCase{"level lost", Named(GameSounds::kLevelLost), LoseTheLevel},
                      SoundCase{"level won", Named(GameSounds::kLevelWon), WinTheLevel},
                      SoundCase{"button click", Named(GameSounds::kClick), ClickPause}));

TEST(GameSounds, RunningStepsComeFasterThanWalkingOnes) {
  // Index 0 holds the walking steps and 1 the running ones. Each is counted over the same second
  // in a fresh level with an empty log.
  int steps[2] = {0, 0};
  for (const bool running : {false, true}) {
    StartedLevel level;
    Walk(level, running);
    steps[running ? 1 : 0] = platform::OneShotLog::Count(GameSounds::kFootstep);
  }
  // Two steps or more prove that walking is heard at all; otherwise a single running step would
  // beat silence.
  EXPECT_GE(steps[0], 2);
  EXPECT_GT(steps[1], steps[0]);
}

TEST(GameSounds, AnEmptyGunClicksOncePerPullNotEveryFrameTheTriggerIsHeld) {
  StartedLevel level;
  level.rack().current().ammoInMagazine = 0;
  level.rack().current().reserveAmmo = 0;
  // Calling Fire on six frames in a row is what a held trigger does. Only the first call may
  // click.
  for (int frame = 0; frame < 6; ++frame) {
    level.rack().Fire();
    level.t.Tick();
  }
  EXPECT_EQ(platform::OneShotLog::Count(GameSounds::kEmptyClick), 1);
}

TEST(GameSounds, TheRoarIsHeardOncePerHunt) {
  StartedLevel level;
  HuntThePlayer(level);
  // Two more seconds of the same hunt; the log was last cleared just before the hunt began, so a
  // repeated roar would show as a second entry.
  level.t.Advance(2.0F);
  EXPECT_EQ(platform::OneShotLog::Count(GameSounds::kMonsterRoar), 1);
}

TEST(GameSounds, EachGunHasAShotOfItsOwn) {
  const auto guns = scenes::GameContent::LoadGuns();
  const platform::SoundRecipes recipes = GameSounds::Recipes(guns);
  for (std::size_t a = 0; a < guns.size(); ++a) {
    ASSERT_TRUE(recipes.contains(GameSounds::ShotName(guns[a].name)));
    // Starting at a + 1 compares each pair once and no gun with itself: three guns give 0-1, 0-2
    // and 1-2.
    for (std::size_t b = a + 1; b < guns.size(); ++b) {
      const auto& one = recipes.at(GameSounds::ShotName(guns[a].name));
      const auto& other = recipes.at(GameSounds::ShotName(guns[b].name));
      // One differing value of length, decay or tone is enough to tell two shots apart.
      EXPECT_TRUE(one.seconds != other.seconds || one.decay != other.decay || one.toneHz != other.toneHz)
          << guns[a].name << " sounds like " << guns[b].name;
    }
  }
}

TEST(GameSounds, TheShopsButtonsDoNotClickWithoutAStoredTrue) {
  testsupport::TestEngine t;
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  t.OpenGameScene(1);
  t.Tick(2);
  platform::OneShotLog::Clear();
  platform::GameObject* gunButton = t.engine.FindPath("Canvas/GunSelection/Controls/GunButton_1");
  ASSERT_NE(gunButton, nullptr);
  // The root and the panel are both switched on, as the button is active only when everything
  // above it is.
  gunButton->transform().root().gameObject().SetActive(true);
  t.engine.FindPath("Canvas/GunSelection")->SetActive(true);
  ASSERT_TRUE(gunButton->GetComponent<platform::Button>()->Click());
  // The click itself was accepted, so the silence comes from the setting and not from a dead
  // button.
  EXPECT_EQ(platform::OneShotLog::Count(GameSounds::kClick), 0);
  // The same button clicks aloud without the scene being opened again, so the setting is read at
  // the time of the click.
  t.prefs.SetString("Sounds", "True");
  ASSERT_TRUE(gunButton->GetComponent<platform::Button>()->Click());
  EXPECT_EQ(platform::OneShotLog::Count(GameSounds::kClick), 1);
}

}  // namespace

namespace {

// The hurt's direction is drawn by the renderer from the overlay the player fills.
TEST(DamageDirection, AHurtFromAMonsterBehindPointsBehindAndFades) {
  StartedLevel level;
  platform::PlayerController& player = level.player();
  // A reference, so each check below sees what the overlay holds at that time.
  const platform::HudOverlay& overlay = level.t.engine.hudOverlay();
  level.t.Tick();
  EXPECT_FALSE(overlay.damageFrom.has_value());
  // Four units against the way the player faces, which is straight behind.
  level.monster().transform().SetPosition(player.transform().position() - player.transform().forward() * 4.0F);
  player.ApplyDamage(5.0F, &level.monster());
  level.t.Tick();
  ASSERT_TRUE(overlay.damageFrom.has_value());
  // Straight behind is half a turn, and a tiny sideways offset decides between +pi and -pi, so the
  // sign is dropped. The tolerance of 0.05 is about 3 degrees.
  EXPECT_NEAR(std::abs(*overlay.damageFrom), std::numbers::pi_v<float>, 0.05F);
  level.t.Advance(3.0F);
  EXPECT_FALSE(overlay.damageFrom.has_value());
}

}  // namespace
