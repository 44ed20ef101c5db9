#include "scenes/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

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
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GameMap.h"
#include "scenes/HudBuilder.h"

namespace scenes {
namespace {

constexpr float kGoldenAngle = 2.39996F;

glm::vec3 OnGround(float x, float z) { return {x, GameMap::HeightAt(x, z), z}; }

// Characters of a wave spread over its area on a sunflower pattern.
glm::vec3 SpotInArea(const WaveSpec& wave, int index, int count) {
  const float radius = wave.areaRadius * std::sqrt((static_cast<float>(index) + 0.5F) / static_cast<float>(count));
  const float angle = kGoldenAngle * static_cast<float>(index);
  return OnGround(wave.areaX + radius * std::cos(angle), wave.areaZ + radius * std::sin(angle));
}

game::Level& AddLevelComponent(platform::GameObject& object, const LevelSpec& spec) {
  if (spec.timeTrial) {
    auto& level = object.AddComponent<game::LevelTimeTrial>();
    level.levelsTime = spec.levelsTime;
    level.timeFor3Star = spec.timeFor3Star;
    level.timeFor2Star = spec.timeFor2Star;
    return level;
  }
  auto& level = object.AddComponent<game::LevelFreeTime>();
  level.timeFor3Star = spec.timeFor3Star;
  level.timeFor2Star = spec.timeFor2Star;
  return level;
}

int CharacterCount(const LevelSpec& level) {
  int count = 0;
  for (const WaveSpec& wave : level.waves) count += wave.monsters + wave.friendlies;
  return count;
}

// One wave's root, inactive until the level manager opens it, with its characters.
game::Level::Wave BuildWave(platform::GameObject& levelObject, int waveIndex, const WaveSpec& spec,
                            platform::PlayerController& player, int& characterNumber) {
  platform::GameObject& root = *platform::GameObject::Create("Wave_" + std::to_string(waveIndex), &levelObject);
  root.SetActive(false);
  auto& controller = root.AddComponent<game::WaveController>();
  controller.player = &player;
  controller.timeInterval = {spec.timeIntervalMin, spec.timeIntervalMax};
  const int total = spec.monsters + spec.friendlies;
  for (int i = 0; i < total; ++i) {
    const bool friendly = i >= spec.monsters;
    CharacterSpec character;
    character.friendly = friendly;
    character.hitPoints = friendly ? 60.0F : spec.monsterHealth;
    character.walkSpeed = friendly ? 1.4F : spec.monsterSpeed;
    character.attackDamage = spec.monsterDamage;
    character.characterNumber = characterNumber++;
    const std::string name = friendly ? "Friendly_" + std::to_string(i - spec.monsters) : "Monster_" + std::to_string(i);
    platform::NpcAgent& agent = CharacterBuilder::Character(root, name, SpotInArea(spec, i, total), character);
    if (!friendly) controller.enemy.emplace_back(&agent);
  }
  game::Level::Wave wave;
  wave.waveParent = &root;
  wave.levelsEnemy = spec.monsters;
  wave.levelsFriendly = spec.friendlies;
  return wave;
}

platform::GameObject& BuildLevel(platform::GameObject& levels, int index, const LevelSpec& spec,
                                 platform::PlayerController& player) {
  platform::GameObject& object = *platform::GameObject::Create("Level_" + std::to_string(index), &levels);
  object.SetActive(false);
  game::Level& level = AddLevelComponent(object, spec);
  level.LevelStartMessage = spec.message;
  level.headShotCount = spec.headShotCount;
  level.rewardFor1HeadShot = spec.rewardFor1HeadShot;
  level.rewardFor1SavedFriendly = spec.rewardFor1SavedFriendly;
  level.cashFor1Star = spec.cashFor1Star;
  platform::GameObject& start = *platform::GameObject::Create("PlayerStart", &object);
  start.transform().SetPosition(OnGround(spec.startX, spec.startZ));
  start.transform().SetRotation(glm::angleAxis(glm::radians(spec.startYaw), glm::vec3(0.0F, 1.0F, 0.0F)));
  level.playerStartPosition = &start;
  int characterNumber = 0;
  for (std::size_t w = 0; w < spec.waves.size(); ++w) {
    level.levelsWave.push_back(BuildWave(object, static_cast<int>(w), spec.waves[w], player, characterNumber));
  }
  return object;
}

GunSpec SelectedGun(const std::vector<GunSpec>& guns) {
  const int selected = game::PrefsManager::getSelectedGun();
  if (selected >= 0 && selected < static_cast<int>(guns.size())) return guns[static_cast<std::size_t>(selected)];
  return guns.front();
}

void ShowToolCounters(game::GamePenals_controler& hud, const platform::PlayerController& player) {
  if (hud.cameraText) hud.cameraText->text = game::GamePenals_controler::ToolCounterText(player.cameraInHand, player.maximumCameras);
  if (hud.meatText) hud.meatText->text = game::GamePenals_controler::ToolCounterText(player.meatInHand, player.maximumMeat);
  if (hud.trapText) hud.trapText->text = game::GamePenals_controler::ToolCounterText(player.trapsInHand, player.maximumTraps);
}

}  // namespace

void BuildGameScene() {
  const std::vector<LevelSpec> levelSpecs = GameContent::LoadLevels();
  const std::vector<GunSpec> guns = GameContent::LoadGuns();

  platform::GameObject& enviroment = GameMap::Build();
  platform::GameObject& pool = *platform::GameObject::Create("ObjectPool");
  pool.AddComponent<platform::ObjectPool>();

  platform::GameObject& playerObject = CharacterBuilder::Player(SelectedGun(guns));
  auto& player = *playerObject.GetComponent<platform::PlayerController>();

  int bars = 0;
  for (const LevelSpec& spec : levelSpecs) bars = std::max(bars, CharacterCount(spec));
  game::GamePenals_controler& hud = HudBuilder::Build(bars);
  hud.player = &player;
  hud.playerWeapon = player.weapons();
  ShowToolCounters(hud, player);

  platform::GameObject& levelsRoot = *platform::GameObject::Create("Levels");
  std::vector<platform::Ref<platform::GameObject>> levels;
  for (std::size_t i = 0; i < levelSpecs.size(); ++i) {
    levels.emplace_back(&BuildLevel(levelsRoot, static_cast<int>(i), levelSpecs[i], player));
  }

  // Made last: it sets the level up when it wakes, after everything it reads.
  platform::GameObject& managerObject = *platform::GameObject::Create("LevelManager");
  auto& manager = managerObject.AddComponent<game::Level_managerss>();
  manager.enviroment = &enviroment;
  manager.levels = std::move(levels);
  manager._UIController = &hud;
  manager.ourPlayer = &playerObject;
  hud._levelController = &manager;
}

}  // namespace scenes
