/*
 * The constructor does all the work: it builds the objects, links them and runs one tick, so the
 * manager has already chosen and opened a level when the test body begins. Only then can the rig
 * look up that level and sort its characters into monsters and friendlies by wave. A test then
 * calls Start to leave the start dialog, Kill to bring about deaths, and t.Advance to move the
 * clock, and reads the results from manager and hud. The raw pointers are borrowed from objects in
 * the rig's own engine, so none may be used after the rig is gone.
 */
#pragma once
// A small game scene for the level tests: a HUD with its texts and dialogs, a
// player, one level with the waves asked for, monsters and friendlies that
// die when told, and the level manager made last, as the game scene does.

#include <memory>
#include <string>
#include <vector>

#include "levels/GamePenals_controler.h"
#include "levels/Level.h"
#include "levels/LevelCharacter.h"
#include "levels/LevelFreeTime.h"
#include "levels/LevelPlayerHooks.h"
#include "levels/LevelTimeTrial.h"
#include "levels/Level_managerss.h"
#include "levels/WaveController.h"
#include "platform/core/GameObject.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "support/TestEngine.h"

namespace levelrig {

// Within a wave the monsters are created before the friendlies, so {3, 1} gives characters 0 to 2
// as monsters and 3 as the friendly.
struct WaveShape {
  int monsters = 0;
  int friendlies = 0;
};

// The defaults describe a time trial of 120 seconds with one wave of three monsters and no
// headshot quota. A test names just the fields it changes.
struct LevelShape {
  bool timeTrial = true;
  int levelsTime = 120;
  // A time trial compares this and the next value with the seconds left, a free-time level with
  // the seconds used. The order therefore flips: 90 and 60 suit a trial, 60 and 90 a free-time
  // level.
  int timeFor3Star = 90;
  int timeFor2Star = 60;
  int headShotCount = 0;
  int cashFor1Star = 500;
  int levelCount = 1;  // copies of the level in the manager's list
  int storedCurrentLevel = -1;  // stored before the scene is built, when 0 or more
  bool isClearPlayerPrefs = false;
  std::vector<WaveShape> waves{{3, 0}};
};

class LevelRig {
 public:
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;

  game::Level_managerss* manager = nullptr;
  game::GamePenals_controler* hud = nullptr;
  game::Level* level = nullptr;
  platform::PlayerController* player = nullptr;
  std::vector<platform::GameObject*> waveRoots;
  // The outer index is the wave and the inner one the character within it, so monsters[1][3] is
  // the fourth monster of the second wave. The same holds for friendlies.
  std::vector<std::vector<platform::CharacterHealth*>> monsters;
  std::vector<std::vector<platform::CharacterHealth*>> friendlies;

  explicit LevelRig(const LevelShape& shape = {}) {
    t.engine.AddSubsystem(physics);
    // Stored ahead of the build because the manager reads it while setting up. Zero is a real
    // level, so a negative number is what means "leave the store alone".
    if (shape.storedCurrentLevel >= 0) game::PrefsManager::setCurrentLevel(shape.storedCurrentLevel);
    t.engine.BeginBuild();
    BuildHud();
    BuildPlayer();
    std::vector<platform::Ref<platform::GameObject>> levels;
    for (int i = 0; i < shape.levelCount; ++i) levels.emplace_back(BuildLevel(shape, i));
    platform::GameObject& managerObject = *platform::GameObject::Create("LevelManager");
    manager = &managerObject.AddComponent<game::Level_managerss>();
    manager->levels = std::move(levels);
    manager->isClearPlayerPrefs = shape.isClearPlayerPrefs;
    manager->_UIController = hud;
    manager->ourPlayer = &player->gameObject();
    // The HUD is built before the manager exists, so its link back has to wait until here.
    hud->_levelController = manager;
    t.engine.EndBuild();
    t.Tick(1);
    // Asked of the manager rather than taken from the shape, because the two can differ: a stored
    // 7 with two levels becomes 1, and a wiped store gives 0.
    const int current = manager->currentLevelIndex();
    level = manager->levels[static_cast<std::size_t>(current)]->GetComponent<game::Level>();
    CollectCharacters();
  }

  // Members are destroyed in reverse order, physics before t, so the engine must let go of the
  // physics world here, while both still exist.
  ~LevelRig() { t.engine.RemoveSubsystem(physics); }
  LevelRig(const LevelRig&) = delete;
  LevelRig& operator=(const LevelRig&) = delete;

  // Goes through the HUD's own click handler. In a time trial this also takes the first second off
  // the clock, 120 to 119.
  void Start() {
    hud->OnCLickLevelStart();
  }
  // Uses the ordinary damage path so that the character's hooks run. The manager's counts have
  // already changed when this returns, with no tick needed. The amount is ten times the player's
  // full health of 100.
  static void Kill(platform::CharacterHealth& character) {
    character.ApplyDamage(1000.0F, glm::vec3(0.0F, 0.0F, 1.0F), glm::vec3(0.0F), nullptr, true, false);
  }
  // An unset reference yields a marker text, so a comparison fails readably instead of following a
  // null pointer.
  std::string Text(const platform::Ref<platform::Text>& text) const { return text ? text->text : "<none>"; }

 private:
  platform::Ref<platform::Text> Label(platform::GameObject& parent, const char* name) {
    return &platform::GameObject::Create(name, &parent)->AddComponent<platform::Text>();
  }
  // Starts hidden, so a dialog found active later was opened by the game code.
  platform::GameObject* Dialog(platform::GameObject& parent, const char* name) {
    platform::GameObject* dialog = platform::GameObject::Create(name, &parent);
    dialog->SetActive(false);
    return dialog;
  }

  void BuildHud() {
    platform::GameObject& canvas = *platform::GameObject::Create("Canvas");
    hud = &canvas.AddComponent<game::GamePenals_controler>();
    hud->hudWaveText = Label(canvas, "Wave");
    hud->hudEnemyText = Label(canvas, "Enemies");
    hud->hudHeadshotText = Label(canvas, "Headshots");
    hud->hudTimeText = Label(canvas, "Time");
    hud->ammoText = Label(canvas, "Ammo");
    hud->startLevelText = Label(canvas, "StartText");
    hud->playerHealth = &platform::GameObject::Create("Health", &canvas)->AddComponent<platform::Image>();
    for (int i = 0; i < 3; ++i) hud->hudLevelStar.emplace_back(platform::GameObject::Create("Star", &canvas));
    hud->levelsStartDialog = Dialog(canvas, "StartDialog");
    hud->pauseDialog = Dialog(canvas, "PauseDialog");
    hud->gameOverDialog = Dialog(canvas, "GameOverDialog");
    hud->gameOverMessage = Label(*hud->gameOverDialog, "Message");
    hud->continueButton = platform::GameObject::Create("ContinueButton", hud->gameOverDialog.get());
    hud->levelCompleteDialog = Dialog(canvas, "LevelCompleteDialog");
    hud->CashText = Label(*hud->levelCompleteDialog, "Cash");
    hud->headshotText = Label(*hud->levelCompleteDialog, "Headshots");
    hud->usedTimeText = Label(*hud->levelCompleteDialog, "UsedTime");
    hud->nextLevelButton = platform::GameObject::Create("NextButton", hud->levelCompleteDialog.get());
    hud->pickupButton = platform::GameObject::Create("PickupButton", &canvas);
    hud->loading = Dialog(canvas, "Loading");
    // Each bar gets its two images in the same order, Back and then Fill, and stays hidden until
    // something uses it.
    for (int i = 0; i < 12; ++i) {
      platform::GameObject* bar = platform::GameObject::Create("Bar", &canvas);
      platform::GameObject::Create("Back", bar)->AddComponent<platform::Image>();
      platform::GameObject::Create("Fill", bar)->AddComponent<platform::Image>();
      bar->SetActive(false);
      hud->EnemyHeathBar.emplace_back(bar);
    }
  }

  // Must run after BuildHud, whose hud it writes to, and before BuildLevel, whose wave controllers
  // need player.
  void BuildPlayer() {
    platform::GameObject& object = *platform::GameObject::Create("Player");
    object.SetTag("Player");
    player = &object.AddComponent<platform::PlayerController>();
    player->SetHooks(std::make_unique<game::LevelPlayerHooks>());
    platform::GameObject& view = *platform::GameObject::Create("MainCamera", &object);
    auto& rack = view.AddComponent<platform::WeaponRack>();
    platform::Weapon gun;
    gun.name = "Test Gun";
    gun.damage = 50.0F;
    gun.range = 100.0F;
    gun.magazineSize = 10;
    gun.ammoInMagazine = 7;
    gun.reserveAmmo = 30;
    rack.currentWeapon = rack.AddWeapon(gun);
    hud->player = player;
    hud->playerWeapon = &rack;
  }

  platform::GameObject* BuildLevel(const LevelShape& shape, int index) {
    platform::GameObject& object = *platform::GameObject::Create("Level_" + std::to_string(index));
    // Levels and wave roots are both built switched off, so nothing in them runs until the manager
    // opens one level and its first wave.
    object.SetActive(false);
    // Points at whichever kind is made, for the settings both share. The timing is set on the
    // concrete type instead, because the timing setters of the base leave these fields unchanged.
    // A free-time level gets no levelsTime, as it reports 0 whatever is set.
    game::Level* built = nullptr;
    if (shape.timeTrial) {
      auto& trial = object.AddComponent<game::LevelTimeTrial>();
      trial.levelsTime = shape.levelsTime;
      trial.timeFor3Star = shape.timeFor3Star;
      trial.timeFor2Star = shape.timeFor2Star;
      built = &trial;
    } else {
      auto& free = object.AddComponent<game::LevelFreeTime>();
      free.timeFor3Star = shape.timeFor3Star;
      free.timeFor2Star = shape.timeFor2Star;
      built = &free;
    }
    built->headShotCount = shape.headShotCount;
    built->cashFor1Star = shape.cashFor1Star;
    // Runs on across the waves, so each character in a level has its own number. It starts again
    // at 0 for every copy of the level.
    int number = 0;
    for (std::size_t w = 0; w < shape.waves.size(); ++w) {
      platform::GameObject& root = *platform::GameObject::Create("Wave_" + std::to_string(w), &object);
      root.SetActive(false);
      auto& controller = root.AddComponent<game::WaveController>();
      controller.player = player;
      // Far off, so no hunt order comes during a test unless it waits for one.
      controller.timeInterval = {1000.0F, 1000.0F};
      for (int i = 0; i < shape.waves[w].monsters + shape.waves[w].friendlies; ++i) {
        const bool friendly = i >= shape.waves[w].monsters;
        platform::GameObject& character = *platform::GameObject::Create(friendly ? "Friendly" : "Monster", &root);
        // Characters stand 5 units apart from x = 200, so number 3 is at x = 215. The number is
        // read here and raised only when the hooks are filled in below.
        character.transform().SetPosition({200.0F + static_cast<float>(number) * 5.0F, 0.0F, 200.0F});
        auto& health = character.AddComponent<platform::CharacterHealth>();
        auto hooks = std::make_unique<game::LevelCharacter>();
        hooks->isFriendly = friendly;
        hooks->characterNumber = number++;
        // Ownership of the hooks moves to the health component, so their fields have to be set
        // before this.
        health.SetHooks(std::move(hooks));
        auto& agent = character.AddComponent<platform::NpcAgent>();
        agent.canAttack = !friendly;
        agent.standWatch = true;
        // Friendlies stay out of the list from which the wave picks its hunters.
        if (!friendly) controller.enemy.emplace_back(&agent);
      }
      // The declared counts come from the same shape as the characters, so the manager's totals
      // match what is really there unless a test changes them.
      built->levelsWave.push_back({&root, shape.waves[w].monsters, shape.waves[w].friendlies});
    }
    return &object;
  }

  void CollectCharacters() {
    for (const game::Level::Wave& wave : level->levelsWave) {
      // Every wave gets an entry in all three lists, even an empty one, which keeps their indexes
      // in step.
      waveRoots.push_back(wave.waveParent.get());
      monsters.emplace_back();
      friendlies.emplace_back();
      for (platform::Transform* child : wave.waveParent->transform().children()) {
        auto* health = child->gameObject().GetComponent<platform::CharacterHealth>();
        if (health == nullptr) continue;
        // BuildLevel gives LevelCharacter hooks to each character that has health, so the result
        // is used without a null check.
        auto* hooks = health->hooksAs<game::LevelCharacter>();
        (hooks->isFriendly ? friendlies.back() : monsters.back()).push_back(health);
      }
    }
  }
};

}  // namespace levelrig
