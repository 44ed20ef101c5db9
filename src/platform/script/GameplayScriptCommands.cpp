/*
 * Turns script lines into player input, damage and checks on a live scene. Input commands feed the
 * look or a key and then run frames through the callback, so the game reacts before the next line
 * starts. The checks compare the player, weapon rack or engine clock either with a value from the
 * line or with the snapshot taken by mark-player. Handlers return false with an empty reason when
 * the words do not fit, and set a reason when the scene is at fault. Players and objects are
 * looked up afresh in each command, because scenes can change between lines.
 */
#include "platform/script/GameplayScriptCommands.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/IHitReceiver.h"
#include "platform/kit/LookInput.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/render/Camera.h"
#include "platform/script/ScriptWords.h"

namespace platform {
namespace {

// Turns seconds into frames: hold for 1.5 seconds runs 90 of them.
constexpr int kFramesPerSecond = 60;
// Also bounds the wait in Fire: 1000 shots at 240 frames each is at most 240000 frames.
constexpr int kMaxShots = 1000;
constexpr double kMaxHoldSeconds = 600.0;

PlayerController* Player() { return Object::FindObjectOfType<PlayerController>(); }

// The player's gun rack, or nothing with the reason a command fails.
WeaponRack* WeaponsOf(PlayerController* player, std::string& reason) {
  // Accepts a null player, so callers can pass the lookup result straight in; a non-null rack then
  // proves that the player exists too.
  WeaponRack* rack = player == nullptr ? nullptr : player->weapons();
  if (rack == nullptr) reason = "no player with weapons in the scene";
  return rack;
}

glm::vec3 EyeOf(const PlayerController& player) {
  // Without a camera the player's own position stands in for the eye.
  if (Camera* view = player.camera()) return view->transform().position();
  return player.transform().position();
}

IHitReceiver* ReceiverOn(GameObject& object) {
  for (const auto& component : object.components()) {
    // Components are stored by base type, so the interface is found by a dynamic cast; the first
    // one in component order wins.
    if (auto* receiver = dynamic_cast<IHitReceiver*>(component.get())) return receiver;
  }
  return nullptr;
}

// The hit box to strike on a character: its first head when asked, else its
// first other part; any part when it has none of the kind asked.
GameObject* PartToStrike(GameObject& target, bool head) {
  // A target that is itself a hit box is struck directly, whatever `head` asks for. Otherwise only
  // its direct children are searched, not deeper descendants.
  if (ReceiverOn(target) != nullptr) return &target;
  GameObject* anyPart = nullptr;
  for (Transform* child : target.transform().children()) {
    const IHitReceiver* receiver = ReceiverOn(child->gameObject());
    if (receiver == nullptr) continue;
    if (receiver->IsHead() == head) return &child->gameObject();
    // Remembers the first part of the wrong kind as the fallback, while the search goes on for a
    // right one.
    if (anyPart == nullptr) anyPart = &child->gameObject();
  }
  return anyPart;
}

// What `mark-player` saw, for `expect-player` and `expect-clock` to compare with.
struct PlayerMark {
  // Before the first mark-player these zeros are what the checks compare with: the world origin, a
  // level look, no shots and time zero.
  glm::vec3 position{0.0F};
  float yaw = 0.0F;
  float pitch = 0.0F;
  int shots = 0;
  double gameTime = 0.0;
};

PlayerMark& Mark() {
  // One snapshot for the whole process, created on first use and shared by every instance of this
  // command set.
  static PlayerMark mark;
  return mark;
}

bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

}  // namespace

std::vector<ScriptCommand> GameplayScriptCommands::Commands() {
  using Self = GameplayScriptCommands;
  // A verb picks its row by the leading words alone, so handlers still check the word count:
  // "mark-player now" reaches MarkPlayer and is refused there. The two expect-player rows share a
  // first word and are told apart by the second, which lets one handler take a bare state and the
  // other a state with a value.
  return {
      Row("aim", "aim PATH", &Self::Aim),
      Row("fire", "fire [SHOTS]", &Self::Fire),
      Row("hold", "hold KEY SECONDS", &Self::Hold),
      Row("damage", "damage PATH AMOUNT [head] [explosion] [attacker PATH]", &Self::Damage),
      Row("expect-hp", "expect-hp PATH VALUE", &Self::ExpectHealth),
      Row("invulnerable", "invulnerable on|off", &Self::Invulnerable),
      Row("mark-player", "mark-player", &Self::MarkPlayer),
      Row("expect-player moved|still|looked|reloading|zoomed|unzoomed",
          "expect-player moved|still|looked|reloading|zoomed|unzoomed", &Self::ExpectPlayerState),
      Row("expect-player moved-over|fired|fov|weapon", "expect-player moved-over|fired|fov|weapon VALUE",
          &Self::ExpectPlayerValue),
      Row("expect-clock moved|still", "expect-clock moved|still", &Self::ExpectClock),
  };
}

bool GameplayScriptCommands::Aim(const Words& words, std::string& reason) {
  if (words.size() != 2) return false;
  GameObject* target = engine_.FindPath(words[1]);
  if (target == nullptr) {
    reason = "no object at " + words[1];
    return false;
  }
  PlayerController* player = Player();
  if (player == nullptr) {
    reason = "no player in the scene";
    return false;
  }
  // Measured from the eye rather than the feet, so the pitch is right for the view that aims.
  const glm::vec3 toTarget = target->transform().position() - EyeOf(*player);
  const float flat = glm::length(glm::vec2(toTarget.x, toTarget.z));
  // Yaw is 0 along +z and 90 along +x; pitch is positive upward. An offset of (3, 0, 3) gives yaw
  // 45, and (0, 3, 4) gives pitch of about 36.9.
  const float yaw = glm::degrees(std::atan2(toTarget.x, toTarget.z));
  const float pitch = glm::degrees(std::atan2(toTarget.y, flat));
  // The raw difference can go the long way round, so it is brought into -180 to 180. From yaw 350
  // to a target at 45 it is -305, which becomes a turn of 55.
  float turn = yaw - player->yaw();
  while (turn > 180.0F) turn -= 360.0F;
  while (turn < -180.0F) turn += 360.0F;
  // The look is what the mouse would give; the player takes it on its next frame.
  LookInput::Add(turn, pitch - player->pitch());
  runFrames_(1);
  return true;
}

bool GameplayScriptCommands::Fire(const Words& words, std::string& reason) {
  double shots = 1.0;
  // SHOTS may be left out and then means one. A fraction passes the check and is cut off below, so
  // 2.9 asks for 2 shots.
  if (words.size() > 2 || (words.size() == 2 && (!ScriptWords::ParseNumber(words[1], shots) || shots < 1.0 || shots > kMaxShots))) {
    return false;
  }
  PlayerController* player = Player();
  WeaponRack* rack = WeaponsOf(player, reason);
  if (rack == nullptr) return false;
  const int wanted = static_cast<int>(shots);
  // The rack's counter keeps running, so success is judged by the difference from here.
  const int before = rack->shotsFired();
  // Hold the trigger until the rounds have left, as a player would; give up after a while.
  Input::Press(KeyCode::Mouse0);
  // Each shot has 240 frames, four seconds at 60 a second, to leave the gun, which leaves room for
  // reloads; three shots get 720 in all. The count is tested before each frame, so the loop stops
  // as soon as enough have gone.
  for (int frame = 0; frame < wanted * kFramesPerSecond * 4 && rack->shotsFired() - before < wanted; ++frame) runFrames_(1);
  // Reached on success and on timeout alike, so the trigger never stays down for later commands.
  // The frame after it lets the game see the release.
  Input::Release(KeyCode::Mouse0);
  runFrames_(1);
  if (rack->shotsFired() - before < wanted) {
    reason = "only " + std::to_string(rack->shotsFired() - before) + " of " + std::to_string(wanted) + " shots left the gun";
    return false;
  }
  return true;
}

bool GameplayScriptCommands::Hold(const Words& words, std::string& reason) {
  double seconds = 0.0;
  // The upper limit keeps the frame count at 36000 or less, well within an int.
  if (words.size() != 3 || !ScriptWords::ParseNumber(words[2], seconds) || seconds < 0.0 || seconds > kMaxHoldSeconds) {
    return false;
  }
  const KeyCode key = KeyCodeFromName(words[1]);
  if (key == KeyCode::None) {
    reason = "unknown key " + words[1];
    return false;
  }
  Input::Press(key);
  // Rounded to the nearest frame: 0.25 seconds is 15 frames, and 0.01 seconds is 0.6, so 1 frame.
  runFrames_(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  Input::Release(key);
  // One more frame with the key up, so the game notices the release before the next command.
  runFrames_(1);
  return true;
}

// Reads the options in any order, then takes one of two routes: a target with a PlayerController
// is damaged directly, and any other through a hit box. With no attacker and no explosion the hit
// counts as the player's own.
bool GameplayScriptCommands::Damage(const Words& words, std::string& reason) {
  double amount = 0.0;
  if (words.size() < 3 || !ScriptWords::ParseNumber(words[2], amount) || amount < 0.0) return false;
  bool head = false;
  bool explosion = false;
  GameObject* attacker = nullptr;
  for (std::size_t i = 3; i < words.size(); ++i) {
    if (words[i] == "head") {
      head = true;
    } else if (words[i] == "explosion") {
      explosion = true;
    } else if (words[i] == "attacker" && i + 1 < words.size()) {
      // The increment consumes the path, so the loop does not read it as an option. When
      // "attacker" is the last word there is no path to take, and it falls through to the usage
      // failure.
      attacker = engine_.FindPath(words[++i]);
      if (attacker == nullptr) {
        reason = "no attacker at " + words[i];
        return false;
      }
    } else {
      return false;
    }
  }
  GameObject* target = engine_.FindPath(words[1]);
  if (target == nullptr) {
    reason = "no object at " + words[1];
    return false;
  }
  const auto damage = static_cast<float>(amount);
  // Checked before any hit box, so head and explosion have no effect on a player. An attacker
  // without an NpcAgent passes a null agent, but the last argument still says that there was one.
  if (auto* player = target->GetComponent<PlayerController>()) {
    NpcAgent* agent = attacker == nullptr ? nullptr : attacker->GetComponent<NpcAgent>();
    player->ApplyDamage(damage, agent, attacker != nullptr);
    return true;
  }
  GameObject* part = PartToStrike(*target, head);
  if (part == nullptr) {
    reason = words[1] + " has no hit box";
    return false;
  }
  IHitReceiver* receiver = ReceiverOn(*part);
  const bool byPlayer = attacker == nullptr && !explosion;
  PlayerController* player = Player();
  // The starting case is a blast without an attacker: it comes from the part itself and has no
  // source transform.
  glm::vec3 from = part->transform().position();
  Transform* source = nullptr;
  if (attacker != nullptr) {
    from = attacker->transform().position();
    source = &attacker->transform();
  } else if (byPlayer && player != nullptr) {
    from = EyeOf(*player);
    source = player->camera() != nullptr ? &player->camera()->transform() : &player->transform();
  }
  const glm::vec3 toPart = part->transform().position() - from;
  // Only the player's shots carry a direction; the others pass zero. The length test avoids
  // normalizing a zero vector, which would give NaN. From an eye at the origin to a part at (0, 0,
  // 5) the result is (0, 0, 1).
  const glm::vec3 direction = byPlayer && glm::length(toPart) > 1e-4F ? glm::normalize(toPart) : glm::vec3(0.0F);
  receiver->ApplyDamage(damage, direction, from, source, byPlayer, explosion);
  return true;
}

bool GameplayScriptCommands::Invulnerable(const Words& words, std::string& reason) {
  // Any word but on or off fails with the reason empty, so the usage is shown.
  if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return false;
  PlayerController* player = Player();
  if (player == nullptr) {
    reason = "no player in the scene";
    return false;
  }
  player->invulnerable = words[1] == "on";
  return true;
}

bool GameplayScriptCommands::ExpectHealth(const Words& words, std::string& reason) {
  double wanted = 0.0;
  if (words.size() != 3 || !ScriptWords::ParseNumber(words[2], wanted)) return false;
  GameObject* target = engine_.FindPath(words[1]);
  if (target == nullptr) {
    reason = "no object at " + words[1];
    return false;
  }
  float hitPoints = 0.0F;
  // The player's own hit points come first; CharacterHealth is read only on objects without a
  // PlayerController.
  if (auto* player = target->GetComponent<PlayerController>()) {
    hitPoints = player->hitPoints;
  } else if (auto* health = target->GetComponent<CharacterHealth>()) {
    hitPoints = health->hitPoints;
  } else {
    reason = words[1] + " has no hit points";
    return false;
  }
  // A small tolerance absorbs float rounding: 75.004 passes for 75, while 75.02 fails.
  if (std::abs(hitPoints - static_cast<float>(wanted)) < 0.01F) return true;
  reason = "hit points are " + std::to_string(hitPoints);
  return false;
}

bool GameplayScriptCommands::MarkPlayer(const Words& words, std::string& /*reason*/) {
  if (words.size() != 1) return false;
  PlayerMark& mark = Mark();
  // The clock is marked even when no player exists, so expect-clock works in scenes without one.
  // The player's fields then keep their earlier values.
  mark.gameTime = engine_.clock().time;
  if (PlayerController* player = Player()) {
    mark.position = player->transform().position();
    mark.yaw = player->yaw();
    mark.pitch = player->pitch();
    mark.shots = player->weapons() != nullptr ? player->weapons()->shotsFired() : 0;
  }
  return true;
}

bool GameplayScriptCommands::ExpectPlayerState(const Words& words, std::string& reason) {
  if (words.size() != 2) return false;
  PlayerController* player = Player();
  // Every state here needs a player with a weapon rack, even moved and looked, which do not use
  // the rack.
  WeaponRack* rack = WeaponsOf(player, reason);
  if (rack == nullptr) return false;
  const PlayerMark& mark = Mark();
  const std::string& what = words[1];
  bool holds = false;
  if (what == "moved" || what == "still") {
    const float distance = glm::length(player->transform().position() - mark.position);
    // One comparison serves both words, with 5 cm of slack. A drift of 0.03 makes the left side
    // false, which equals the right side for "still" but not for "moved".
    holds = (distance > 0.05F) == (what == "moved");
    reason = "moved " + std::to_string(distance) + " m since the mark";
  } else if (what == "looked") {
    holds = !Near(player->yaw(), mark.yaw, 0.01F) || !Near(player->pitch(), mark.pitch, 0.01F);
    reason = "the look did not change since the mark";
  } else if (what == "reloading") {
    holds = rack->reloading();
    reason = "the gun is not reloading";
  } else {
    // The verb lets only zoomed and unzoomed come this far, so a single comparison settles both.
    holds = player->zoomed() == (what == "zoomed");
    reason = player->zoomed() ? "zoomed" : "not zoomed";
  }
  // Each branch writes its reason before the result is known, so it is taken back on success.
  if (holds) reason.clear();
  return holds;
}

bool GameplayScriptCommands::ExpectPlayerValue(const Words& words, std::string& reason) {
  if (words.size() != 3) return false;
  PlayerController* player = Player();
  WeaponRack* rack = WeaponsOf(player, reason);
  if (rack == nullptr) return false;
  const PlayerMark& mark = Mark();
  const std::string& what = words[1];
  float number = 0.0F;
  // A weapon is given by name, so its value must not go through the number parser.
  if (what != "weapon" && !ScriptWords::ParseNumber(words[2], number)) return false;
  bool holds = false;
  if (what == "moved-over") {
    const glm::vec3 step = player->transform().position() - mark.position;
    // Height is left out, so a jump or a fall does not count as distance. A step of (3, 10, 4) is
    // 5 long, which passes moved-over 4 but not moved-over 5.
    const float distance = glm::length(glm::vec2(step.x, step.z));
    holds = distance > number;
    reason = "moved " + std::to_string(distance) + " m since the mark";
  } else if (what == "fired") {
    // Needs the exact count since the mark; more shots fail just as fewer do.
    holds = static_cast<float>(rack->shotsFired() - mark.shots) == number;
    reason = std::to_string(rack->shotsFired() - mark.shots) + " shots since the mark";
  } else if (what == "fov") {
    // Without a camera the value shown is 0.
    const float shown = player->camera() != nullptr ? player->camera()->fieldOfView : 0.0F;
    holds = Near(shown, number, 0.05F);
    reason = "the field of view is " + std::to_string(shown);
  } else {
    // The name alone is not enough: the check holds only once the switch to that weapon has ended.
    holds = rack->current().name == words[2] && !rack->switching();
    reason = "the weapon in hand is " + rack->current().name + (rack->switching() ? " (switching)" : "");
  }
  if (holds) reason.clear();
  return holds;
}

bool GameplayScriptCommands::ExpectClock(const Words& words, std::string& reason) {
  if (words.size() != 2) return false;
  const double passed = engine_.clock().time - Mark().gameTime;
  // No tolerance here: a single frame of running time makes "still" fail, so it passes only when
  // the clock has stood still or gone back since the mark.
  if ((passed > 0.0) == (words[1] == "moved")) return true;
  reason = "the game clock moved " + std::to_string(passed) + " s since mark-player";
  return false;
}

}  // namespace platform
