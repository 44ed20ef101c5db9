#pragma once
// Builds the game scene's characters and the player. A character is a root
// (damage receiver with the game's hooks, agent, navigation, animator, minimap
// marker, kinematic body) with body parts that carry hit boxes: a head (a
// headshot, three times the damage), a torso and four limbs. Monsters are
// big, green and horned; friendlies are small people in blue.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {
class GameObject;
class NpcAgent;
}  // namespace platform

namespace scenes {

struct GunData;

struct CharacterRecipe {
  bool friendly = false;
  float hitPoints = 100.0F;
  float walkSpeed = 2.0F;
  float attackDamage = 10.0F;
  int characterNumber = 0;
};

class CharacterBuilder {
 public:
  static platform::NpcAgent& Character(platform::GameObject& wave, const std::string& name, const glm::vec3& at,
                                       const CharacterRecipe& recipe);
  // The player with its camera and the guns carried, the first in hand; placed by the level manager.
  static platform::GameObject& Player(const std::vector<GunData>& guns);
};

}  // namespace scenes
