/*
 * Puts together the playable scene from the loaded level and gun recipes. Control runs one way
 * through BuildGameScene: map, player, HUD, levels, then the manager. Each step hands on what
 * earlier ones made, so the order matters: waves keep a pointer to the player, the HUD is sized
 * from the level data, and the manager gets the map, the HUD, the player and the levels. Levels
 * and their waves are built complete but inactive.
 */
#include "scenes/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "hunting/ToolBelt.h"
#include "levels/GamePenals_controler.h"
#include "levels/Level.h"
#include "levels/LevelFreeTime.h"
#include "levels/LevelTimeTrial.h"
#include "levels/Level_managerss.h"
#include "levels/WaveController.h"
#include "platform/core/GameObject.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/ObjectPool.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GameMap.h"
#include "scenes/HudBuilder.h"
#include "scenes/ToolContent.h"

namespace scenes {
namespace {

// Radians, about 137.5 degrees. Turning by this from one index to the next keeps the spots from
// lining up in spokes.
constexpr float kGoldenAngle = 2.39996F;

glm::vec3 OnGround(float x, float z) { return {x, GameMap::HeightAt(x, z), z}; }

// Characters of a wave spread over its area on a sunflower pattern.
glm::vec3 SpotInArea(const WaveData& wave, int index, int count) {
  // The square root gives each character an equal share of the area; without it they would crowd
  // the centre. The added half keeps the first one off the exact centre and the last one inside
  // the rim. With a radius of 10 and 4 characters the distances are about 3.5, 6.1, 7.9 and 9.4.
  const float radius = wave.areaRadius * std::sqrt((static_cast<float>(index) + 0.5F) / static_cast<float>(count));
  const float angle = kGoldenAngle * static_cast<float>(index);
  return OnGround(wave.areaX + radius * std::cos(angle), wave.areaZ + radius * std::sin(angle));
}

// Returns the shared base type, so BuildLevel can fill the common fields without knowing which
// kind it got. Only a time trial receives levelsTime; both kinds take the star times.
game::Level& AddLevelComponent(platform::GameObject& object, const LevelData& recipe) {
  if (recipe.timeTrial) {
    auto& level = object.AddComponent<game::LevelTimeTrial>();
    level.levelsTime = recipe.levelsTime;
    level.timeFor3Star = recipe.timeFor3Star;
    level.timeFor2Star = recipe.timeFor2Star;
    return level;
  }
  auto& level = object.AddComponent<game::LevelFreeTime>();
  level.timeFor3Star = recipe.timeFor3Star;
  level.timeFor2Star = recipe.timeFor2Star;
  return level;
}

// Sums all waves of the level rather than taking the largest one, because character numbers run on
// from wave to wave.
int CharacterCount(const LevelData& level) {
  int count = 0;
  for (const WaveData& wave : level.waves) count += wave.monsters + wave.friendlies;
  return count;
}

// One wave's root, inactive until the level manager opens it, with its characters.
game::Level::Wave BuildWave(platform::GameObject& levelObject, int waveIndex, const WaveData& recipe,
                            platform::PlayerController& player, int& characterNumber) {
  // Switched off before anything is attached, so the controller and the characters are all added
  // under an inactive root.
  platform::GameObject& root = *platform::GameObject::Create("Wave_" + std::to_string(waveIndex), &levelObject);
  root.SetActive(false);
  auto& controller = root.AddComponent<game::WaveController>();
  controller.player = &player;
  controller.timeInterval = {recipe.timeIntervalMin, recipe.timeIntervalMax};
  const int total = recipe.monsters + recipe.friendlies;
  for (int i = 0; i < total; ++i) {
    // Monsters take the first indexes and friendlies the rest. With 3 monsters and 2 friendlies,
    // indexes 0 to 2 become Monster_0 to Monster_2, and 3 and 4 become Friendly_0 and Friendly_1.
    // Both kinds share one spiral, so friendlies stand farther out than the monsters.
    const bool friendly = i >= recipe.monsters;
    CharacterRecipe character;
    character.friendly = friendly;
    character.hitPoints = friendly ? 60.0F : recipe.monsterHealth;
    character.walkSpeed = friendly ? 1.4F : recipe.monsterSpeed;
    character.attackDamage = recipe.monsterDamage;
    // The counter belongs to BuildLevel and is passed by reference: if wave 0 has 5 characters,
    // they get 0 to 4 and wave 1 starts at 5. Numbers are therefore unique within a level and stay
    // below the bar count given to the HUD.
    character.characterNumber = characterNumber++;
    const std::string name = friendly ? "Friendly_" + std::to_string(i - recipe.monsters) : "Monster_" + std::to_string(i);
    platform::NpcAgent& agent = CharacterBuilder::Character(root, name, SpotInArea(recipe, i, total), character);
    // Friendlies are left out of this list; they are counted only in levelsFriendly below.
    if (!friendly) controller.enemy.emplace_back(&agent);
  }
  game::Level::Wave wave;
  wave.waveParent = &root;
  wave.levelsEnemy = recipe.monsters;
  wave.levelsFriendly = recipe.friendlies;
  return wave;
}

platform::GameObject& BuildLevel(platform::GameObject& levels, int index, const LevelData& recipe,
                                 platform::PlayerController& player) {
  platform::GameObject& object = *platform::GameObject::Create("Level_" + std::to_string(index), &levels);
  object.SetActive(false);
  game::Level& level = AddLevelComponent(object, recipe);
  level.LevelStartMessage = recipe.message;
  level.headShotCount = recipe.headShotCount;
  level.rewardFor1HeadShot = recipe.rewardFor1HeadShot;
  level.rewardFor1SavedFriendly = recipe.rewardFor1SavedFriendly;
  level.cashFor1Star = recipe.cashFor1Star;
  platform::GameObject& start = *platform::GameObject::Create("PlayerStart", &object);
  start.transform().SetPosition(OnGround(recipe.startX, recipe.startZ));
  // The recipe gives the yaw in degrees; it becomes a turn about the vertical axis.
  start.transform().SetRotation(glm::angleAxis(glm::radians(recipe.startYaw), glm::vec3(0.0F, 1.0F, 0.0F)));
  level.playerStartPosition = &start;
  ToolContent::PlacePickups(object, recipe.startX, recipe.startZ);
  // Starts again at 0 for each level, so characters of different levels share numbers.
  int characterNumber = 0;
  for (std::size_t w = 0; w < recipe.waves.size(); ++w) {
    level.levelsWave.push_back(BuildWave(object, static_cast<int>(w), recipe.waves[w], player, characterNumber));
  }
  return object;
}

bool Owned(int gun) { return game::PrefsManager::getGunStatus(gun) == game::PrefsManager::unLocked; }

// The gun in hand at the start: the one chosen in the shop, unless it is only shown there
// (the shop keeps a locked gun selected); then the starting gun every first run grants.
int GunInHand(const std::vector<GunData>& guns) {
  // An index into the gun list. The fallback is returned without an ownership check, and index 0
  // stands in when the list has a single gun.
  constexpr int kStartingGun = 1;
  const int count = static_cast<int>(guns.size());
  const int selected = game::PrefsManager::getSelectedGun();
  if (selected >= 0 && selected < count && Owned(selected)) return selected;
  return kStartingGun < count ? kStartingGun : 0;
}

// The gun in hand, then every other gun the player owns, for switching.
std::vector<GunData> CarriedGuns(const std::vector<GunData>& guns) {
  // The list must hold at least one gun, since the gun in hand is read by index. If guns 0, 1 and
  // 3 are owned and 3 is selected, the result is 3, 0, 1.
  const int inHand = GunInHand(guns);
  std::vector<GunData> carried{guns[static_cast<std::size_t>(inHand)]};
  for (int i = 0; i < static_cast<int>(guns.size()); ++i) {
    if (i != inHand && Owned(i)) carried.push_back(guns[static_cast<std::size_t>(i)]);
  }
  return carried;
}

// Writes the starting counts from the player's belt; a counter the HUD does not have is skipped.
void ShowToolCounters(game::GamePenals_controler& hud, const platform::PlayerController& player) {
  const game::ToolBelt& belt = game::ToolBelt::Of(player);
  if (hud.cameraText) hud.cameraText->text = game::GamePenals_controler::ToolCounterText(belt.cameraInHand, belt.maximumCameras);
  if (hud.meatText) hud.meatText->text = game::GamePenals_controler::ToolCounterText(belt.meatInHand, belt.maximumMeat);
  if (hud.trapText) hud.trapText->text = game::GamePenals_controler::ToolCounterText(belt.trapsInHand, belt.maximumTraps);
}

}  // namespace

void BuildGameScene() {
  const std::vector<LevelData> levelData = GameContent::LoadLevels();
  const std::vector<GunData> guns = GameContent::LoadGuns();

  platform::GameObject& enviroment = GameMap::Build();
  // The zones go in before the walkable ground is built from the map, so they are already part of
  // it then.
  ToolContent::PlaceZones(enviroment);
  // The map is complete: its walkable ground, from the cache when it is unchanged.
  enviroment.AddComponent<platform::NavMeshSurface>().BuildNavMesh();
  platform::GameObject& pool = *platform::GameObject::Create("ObjectPool");
  pool.AddComponent<platform::ObjectPool>();

  platform::GameObject& playerObject = CharacterBuilder::Player(CarriedGuns(guns));
  auto& player = *playerObject.GetComponent<platform::PlayerController>();

  // The largest level decides, not the sum: levels of 6, 9 and 4 characters give 9 bars.
  int bars = 0;
  for (const LevelData& recipe : levelData) bars = std::max(bars, CharacterCount(recipe));
  game::GamePenals_controler& hud = HudBuilder::Build(bars);
  hud.player = &player;
  hud.playerWeapon = player.weapons();
  ToolContent::Build(player, hud);
  ShowToolCounters(hud, player);

  platform::GameObject& levelsRoot = *platform::GameObject::Create("Levels");
  std::vector<platform::Ref<platform::GameObject>> levels;
  for (std::size_t i = 0; i < levelData.size(); ++i) {
    // Pushed in data order, so a level's place in this list equals its index in the loaded data.
    levels.emplace_back(&BuildLevel(levelsRoot, static_cast<int>(i), levelData[i], player));
  }

  // Made last: it sets the level up when it wakes, after everything it reads.
  platform::GameObject& managerObject = *platform::GameObject::Create("LevelManager");
  auto& manager = managerObject.AddComponent<game::Level_managerss>();
  // These links are filled in only after AddComponent returns, so the manager's setup has to come
  // later than that call to find them.
  manager.enviroment = &enviroment;
  manager.levels = std::move(levels);
  manager._UIController = &hud;
  manager.ourPlayer = &playerObject;
  // The HUD was built before the manager existed, so its link back can be set only here.
  hud._levelController = &manager;
}

}  // namespace scenes
