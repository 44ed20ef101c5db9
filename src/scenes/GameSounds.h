#pragma once
// The game's sounds: the name of each clip the game plays and the recipe the
// desktop's synth makes it from. Each gun's shot is its own, shaped by the
// gun's stats (heavier guns boom lower and longer).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace platform {
struct AudioClip;
}  // namespace platform

namespace scenes {

struct GunData;

class GameSounds {
 public:
  GameSounds() = delete;

  static constexpr const char* kEmptyClick = "EmptyClick";
  static constexpr const char* kReload = "Reload";
  static constexpr const char* kFootstep = "Footstep";
  static constexpr const char* kMonsterRoar = "MonsterRoar";
  static constexpr const char* kMonsterAttack = "MonsterAttack";
  static constexpr const char* kMonsterHurt = "MonsterHurt";
  static constexpr const char* kFriendlyHurt = "FriendlyHurt";
  static constexpr const char* kPlayerHurt = "PlayerHurt";
  static constexpr const char* kHeadShot = "HeadShot";
  static constexpr const char* kKill = "Kill";
  static constexpr const char* kTrapSnap = "TrapSnap";
  static constexpr const char* kMeatDrop = "MeatDrop";
  static constexpr const char* kPickUp = "pick-up";
  static constexpr const char* kLevelWon = "LevelWon";
  static constexpr const char* kLevelLost = "LevelLost";
  static constexpr const char* kClick = "click";

  // A clip of that name.
  static std::shared_ptr<const platform::AudioClip> Clip(std::string_view name);
  // The clip name of a gun's shot.
  static std::string ShotName(std::string_view gunName);
  // Every recipe, with a shot for each of the guns.
  static platform::SoundRecipes Recipes(const std::vector<GunData>& guns);
};

}  // namespace scenes
